/*
 * Makes the abstract texture base concrete; under MinimalAPI the constructor needs its own
 * ENGINE_API to be exported.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Texture2D.generated.h"

// A two-dimensional texture asset.
UCLASS(MinimalAPI, BlueprintType)
class UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	ENGINE_API UTexture2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
