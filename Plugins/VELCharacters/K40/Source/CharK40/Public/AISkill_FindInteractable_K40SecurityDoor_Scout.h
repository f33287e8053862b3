#pragma once

#include "AISkill_FindInteractable.h"
#include "AITunableParameter.h"
#include "CoreMinimal.h"
#include "AISkill_FindInteractable_K40SecurityDoor_Scout.generated.h"

// A bot looks for a K40 security door to scout through, weighing doors at random.
UCLASS(Blueprintable, EditInlineNew)
class CHARK40_API UAISkill_FindInteractable_K40SecurityDoor_Scout : public UAISkill_FindInteractable
{
	GENERATED_BODY()

public:
	UAISkill_FindInteractable_K40SecurityDoor_Scout();

	// Measured like the battery's charge: 1.0 is full.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_FindInteractable_K40SecurityDoor_Scout")
	float MinimumBatteryLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_FindInteractable_K40SecurityDoor_Scout")
	float KillerEstimatedRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_FindInteractable_K40SecurityDoor_Scout")
	FAITunableParameter MaxRandomWeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_FindInteractable_K40SecurityDoor_Scout")
	float RandomWeightUpdateFrequency;
};
