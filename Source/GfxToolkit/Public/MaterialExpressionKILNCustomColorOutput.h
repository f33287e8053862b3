#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "MaterialExpressionKILNCustomColorOutput.generated.h"

// Writes a custom colour out of the material for the renderer to read.
UCLASS(BlueprintType, Blueprintable)
class UMaterialExpressionKILNCustomColorOutput : public UMaterialExpressionCustomOutput
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API UMaterialExpressionKILNCustomColorOutput();

	FString GetFunctionName() const override;

	UPROPERTY(EditAnywhere, Category = "MaterialExpressionKILNCustomColorOutput")
	FExpressionInput Input;
};
