#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimMontage.generated.h"

// An animation assembled from sections and slots, played on demand.
UCLASS(BlueprintType, MinimalAPI)
class UAnimMontage : public UObject
{
	GENERATED_BODY()
};
