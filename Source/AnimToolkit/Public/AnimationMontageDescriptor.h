/*
 * Groups one FName with a list of FName tags, so a montage can be named by value; the playback and
 * stop definitions both embed it as Descriptor.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AnimationMontageDescriptor.generated.h"

// Names an animation montage by its identifier, with tags.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FAnimationMontageDescriptor
{
	GENERATED_BODY()

	FAnimationMontageDescriptor();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimationMontageDescriptor")
	FName MontageID;

	// A plain array, so the order of the tags is kept and duplicates are possible.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimationMontageDescriptor")
	TArray<FName> Tags;
};
