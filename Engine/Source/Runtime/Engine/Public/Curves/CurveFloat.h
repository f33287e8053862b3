#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CurveFloat.generated.h"

// An asset holding one float curve over time.
UCLASS(MinimalAPI, BlueprintType)
class UCurveFloat : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UCurveFloat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
