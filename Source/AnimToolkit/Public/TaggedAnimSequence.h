/*
 * Pairs one sequence with a container of gameplay tags; the sequence selector keeps an array of
 * such pairs.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "TaggedAnimSequence.generated.h"

class UAnimSequence;

// An animation sequence with the tags it answers to.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FTaggedAnimSequence
{
	GENERATED_BODY()

	FTaggedAnimSequence();

	// A hard reference: loading the owner loads the sequence too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TaggedAnimSequence")
	UAnimSequence* Sequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TaggedAnimSequence")
	FGameplayTagContainer Tags;
};
