#pragma once

#include "CoreMinimal.h"
#include "TaggedAnimSequence.h"
#include "AnimSequenceSelector.generated.h"

class UAnimSequence;

// Picks one of several tagged sequences; the pick is made at run time.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FAnimSequenceSelector
{
	GENERATED_BODY()

	FAnimSequenceSelector();

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "AnimSequenceSelector")
	UAnimSequence* _selected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimSequenceSelector")
	TArray<FTaggedAnimSequence> _taggedSequences;
};
