/*
 * Bundles a montage descriptor with a play rate and a follower flag, so the three can be edited
 * and handed over as one value.
 */
#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "MontagePlaybackDefinition.generated.h"

// A montage to play and how to play it.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FMontagePlaybackDefinition
{
	GENERATED_BODY()

	FMontagePlaybackDefinition();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MontagePlaybackDefinition")
	FAnimationMontageDescriptor Descriptor;

	// Starts at 0.0 and not at 1.0, so set it explicitly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MontagePlaybackDefinition")
	float PlayRate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MontagePlaybackDefinition")
	bool Follower;
};
