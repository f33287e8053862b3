#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture.generated.h"

// Base of the texture assets that materials sample.
UCLASS(Abstract, MinimalAPI, BlueprintType)
class UTexture : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UTexture(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
