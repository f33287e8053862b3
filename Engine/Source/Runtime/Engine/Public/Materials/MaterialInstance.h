#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "MaterialInstance.generated.h"

// A material whose parameters override those of the material it derives from.
UCLASS(Abstract, MinimalAPI, BlueprintType)
class UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	ENGINE_API UMaterialInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
