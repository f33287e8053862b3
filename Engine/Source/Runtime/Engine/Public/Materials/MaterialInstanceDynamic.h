#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

// A material instance made at run time, its parameters set by code.
UCLASS(MinimalAPI, BlueprintType)
class UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	ENGINE_API UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
