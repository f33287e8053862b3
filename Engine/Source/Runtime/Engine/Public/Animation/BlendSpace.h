#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlendSpace.generated.h"

// Animations blended by the position of a sample point.
UCLASS(BlueprintType, MinimalAPI)
class UBlendSpace : public UObject
{
	GENERATED_BODY()
};
