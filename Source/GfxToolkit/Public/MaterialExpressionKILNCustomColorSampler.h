/*
 * Declares a material expression that is itself a custom output by its base class, so the
 * translator generates a function under the name it returns.
 */
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "MaterialExpressionKILNCustomColorSampler.generated.h"

// Samples the custom colour that materials write.
UCLASS(BlueprintType, Blueprintable)
class UMaterialExpressionKILNCustomColorSampler : public UMaterialExpressionCustomOutput
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API UMaterialExpressionKILNCustomColorSampler();

	FString GetFunctionName() const override;
};
