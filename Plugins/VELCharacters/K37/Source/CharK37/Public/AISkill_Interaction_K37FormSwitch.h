/*
 * Declares the distances and waits behind a bot's change of form, all editable in derived
 * Blueprints. InteractionDelay gets its default in the constructor; the tunable parameters bring
 * their own.
 */
#pragma once

#include "CoreMinimal.h"
#include "AISkill_Interaction_KillerPower.h"
#include "AITunableParameter.h"
#include "AISkill_Interaction_K37FormSwitch.generated.h"

// A bot's choice of form.
UCLASS(Blueprintable)
class CHARK37_API UAISkill_Interaction_K37FormSwitch : public UAISkill_Interaction_KillerPower
{
	GENERATED_BODY()

public:
	UAISkill_Interaction_K37FormSwitch();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	FAITunableParameter BatTransformMinGoalDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	FAITunableParameter BatTransformMinSurvivorDistance;

	// Keep this below the minimum distances for turning into a bat. With an entry minimum of 2000
	// and an exit maximum of 2500, a distance of 2200 would satisfy both and could make the bot
	// switch back and forth.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	FAITunableParameter ExitBatFormMaxDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	FAITunableParameter AvoidTransformMaxSurvivorDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	FAITunableParameter BatTransformCooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_Interaction_K37FormSwitch")
	float InteractionDelay;
};
