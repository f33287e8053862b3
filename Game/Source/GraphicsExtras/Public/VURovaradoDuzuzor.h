#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VURovaradoDuzuzor.generated.h"

// The ambiance manager of the lobby: it blends between ambiances as the camera's view changes.
UCLASS(BlueprintType, Blueprintable)
class GRAPHICSEXTRAS_API UVURovaradoDuzuzor : public UObject
{
	GENERATED_BODY()
};
