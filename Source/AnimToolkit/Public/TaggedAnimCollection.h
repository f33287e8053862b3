/*
 * Pairs a gameplay tag with a soft reference to a collection, so holding the pair does not load
 * the collection.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/SoftObjectPtr.h"
#include "TaggedAnimCollection.generated.h"

class UAnimCollection;

// An animation collection under a gameplay tag, loaded when needed.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FTaggedAnimCollection
{
	GENERATED_BODY()

	FTaggedAnimCollection();

	// It has no Blueprint specifier, so graphs cannot read or write it.
	UPROPERTY(EditAnywhere, Category = "TaggedAnimCollection")
	FGameplayTag Tag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TaggedAnimCollection")
	TSoftObjectPtr<UAnimCollection> AnimCollection;
};
