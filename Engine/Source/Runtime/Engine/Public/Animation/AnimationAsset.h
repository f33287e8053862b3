#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimationAsset.generated.h"

// The base of the assets that animate a skeleton.
UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimationAsset : public UObject
{
	GENERATED_BODY()
};
