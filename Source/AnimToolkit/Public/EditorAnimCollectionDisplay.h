/*
 * Keeps three maps from gameplay tag to entry metadata, one each for sequences, blend spaces and
 * selectors.
 */
#pragma once

#include "CoreMinimal.h"
#include "EditorCollectionMetadata.h"
#include "GameplayTagContainer.h"
#include "EditorAnimCollectionDisplay.generated.h"

// The editor's metadata of a collection's entries, per kind of entry and tag.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FEditorAnimCollectionDisplay
{
	GENERATED_BODY()

	FEditorAnimCollectionDisplay();

	// A map holds each tag once, so adding a tag again replaces its metadata. The same tag can
	// still stand in the other two maps.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EditorAnimCollectionDisplay")
	TMap<FGameplayTag, FEditorCollectionMetadata> _taggedAnimSequencesMetadata;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EditorAnimCollectionDisplay")
	TMap<FGameplayTag, FEditorCollectionMetadata> _taggedAnimBlendspacesMetadata;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EditorAnimCollectionDisplay")
	TMap<FGameplayTag, FEditorCollectionMetadata> _taggedAnimSelectorsMetadata;
};
