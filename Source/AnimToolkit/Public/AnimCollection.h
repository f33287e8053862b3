/*
 * Declares a data asset that looks up sequences, blend spaces and selectors by gameplay tag, in
 * three separate maps. One tag can therefore have an entry in each.
 */
#pragma once

#include "AnimSequenceSelector.h"
#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "GameplayTagContainer.h"
#include "AnimCollection.generated.h"

// A forward declaration is enough for types held by pointer; the selector is held by value and
// needs its header.
class UAnimSequence;
class UBlendSpace;

// Animations by gameplay tag, linked to a parent collection and child collections.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UAnimCollection : public UDataAsset
{
	GENERATED_BODY()

public:
	UAnimCollection();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimCollection")
	TMap<FGameplayTag, UAnimSequence*> _taggedAnimSequences;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimCollection")
	TMap<FGameplayTag, UBlendSpace*> _taggedAnimBlendspaces;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimCollection")
	TMap<FGameplayTag, FAnimSequenceSelector> _taggedAnimSelectors;

	// Parent and children are separate properties, so setting one side does not update the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimCollection")
	UAnimCollection* _parent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnimCollection")
	TArray<UAnimCollection*> _children;
};
