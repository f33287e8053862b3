/*
 * Describes how a survivor leaves the trap when slashed out: a list of interaction names, one
 * update montage, and separate descriptors for the dying and the injured survivor.
 */
#pragma once

#include "CoreMinimal.h"
#include "AnimationMontageDescriptor.h"
#include "InteractionDefinition.h"
#include "SlashedOutOfBearTrapInteraction.generated.h"

class UAnimMontage;

// A trapped player slashed out of the trap by the killer.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class USlashedOutOfBearTrapInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API USlashedOutOfBearTrapInteraction();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlashedOutOfBearTrapInteraction")
	TArray<FString> _overridableInteractions;

	// A direct asset reference, null until content sets it, while the two survivor montages below
	// are given as descriptors.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlashedOutOfBearTrapInteraction")
	UAnimMontage* _updateMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlashedOutOfBearTrapInteraction")
	FAnimationMontageDescriptor _survivorDyingOutOfBearTrapMontageID;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlashedOutOfBearTrapInteraction")
	FAnimationMontageDescriptor _survivorInjuredOutOfBearTrapMontageID;
};
