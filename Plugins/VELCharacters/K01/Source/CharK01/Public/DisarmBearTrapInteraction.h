#pragma once

#include "CoreMinimal.h"
#include "ChargeableInteractionDefinition.h"
#include "DisarmBearTrapInteraction.generated.h"

// Disarming a bear trap. The two velocity values are edited separately; nothing
// keeps the square in step with the velocity.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UDisarmBearTrapInteraction : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API UDisarmBearTrapInteraction();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisarmBearTrapInteraction")
	float _averageMaxVelocity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisarmBearTrapInteraction")
	float _averageMaxVelocitySquared;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisarmBearTrapInteraction")
	FName _updateMontageID;

	// The name of the tunable row of the loud-noise range, not a handle to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisarmBearTrapInteraction")
	FName _loudNoiseAudibleRangeTunable;
};
