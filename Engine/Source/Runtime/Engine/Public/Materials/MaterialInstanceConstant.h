#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceConstant.generated.h"

// A material instance saved as an asset, its parameters set in the editor.
UCLASS(MinimalAPI, BlueprintType)
class UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	ENGINE_API UMaterialInstanceConstant(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
