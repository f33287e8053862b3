#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

// What a mesh section is drawn with: a material or an instance of one.
UCLASS(Abstract, MinimalAPI, BlueprintType)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UMaterialInterface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
