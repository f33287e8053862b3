/*
 * Wraps a list of material names in a structure, so that a screenshot request and the screenshot
 * system can hold the same type.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "KilnBufferVisualizationMaterials.generated.h"

// Names of buffer-visualisation materials to capture.
USTRUCT(BlueprintType)
struct KILNASSETVIEWER_API FKilnBufferVisualizationMaterials
{
	GENERATED_BODY()

	FKilnBufferVisualizationMaterials();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBufferVisualizationMaterials")
	TArray<FString> OutputMaterialNames;
};
