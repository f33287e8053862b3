#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "PrimaryDataAsset.generated.h"

// A data asset that the asset manager can find and load by its own identity.
UCLASS(Abstract, MinimalAPI, Blueprintable)
class UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	ENGINE_API UPrimaryDataAsset(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
