/*
 * Declares the ranges and the search interval for a bot's bat teleport. The plain floats get their
 * defaults in the constructor, and because the fields are editable, a different value saved in a
 * Blueprint wins over that default.
 */
#pragma once

#include "CoreMinimal.h"
#include "AISkill_Interaction_KillerPower.h"
#include "AITunableParameter.h"
#include "AISkill_Interaction_K37BatTeleport.generated.h"

// A bot's use of the bat teleport.
UCLASS(Blueprintable)
class CHARK37_API UAISkill_Interaction_K37BatTeleport : public UAISkill_Interaction_KillerPower
{
	GENERATED_BODY()

public:
	UAISkill_Interaction_K37BatTeleport();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37BatTeleport")
	FAITunableParameter MaxGoalRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37BatTeleport")
	float MaxVerticalGoalRange;

	// Pairs with MaxKillerRange, 4800 by default; a minimum above it would leave no distance that
	// satisfies both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37BatTeleport")
	FAITunableParameter MinKillerRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37BatTeleport")
	float MaxKillerRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37BatTeleport")
	float VaultSearchInterval;
};
