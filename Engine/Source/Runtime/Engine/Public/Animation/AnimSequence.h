#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimSequence.generated.h"

// An animation of a skeleton's bones over time.
UCLASS(BlueprintType, MinimalAPI)
class UAnimSequence : public UObject
{
	GENERATED_BODY()
};
