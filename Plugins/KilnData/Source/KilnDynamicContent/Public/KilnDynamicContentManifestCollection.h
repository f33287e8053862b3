/*
 * Wraps an array of manifests in a struct; copies are independent, and the transient array is left
 * out of saves.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentManifest.h"
#include "KilnDynamicContentManifestCollection.generated.h"

// A list of manifests.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentManifestCollection
{
	GENERATED_BODY()

	FKilnDynamicContentManifestCollection();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TArray<FKilnDynamicContentManifest> Manifests;
};
