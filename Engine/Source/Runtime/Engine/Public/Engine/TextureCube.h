#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "TextureCube.generated.h"

// A texture of six square faces, sampled by direction.
UCLASS(MinimalAPI, BlueprintType)
class UTextureCube : public UTexture
{
	GENERATED_BODY()

public:
	ENGINE_API UTextureCube(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
