/*
 * Adds no state and no calls to UObject beyond a constructor of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WwiseConnector.generated.h"

// The connection towards Wwise.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API UWwiseConnector : public UObject
{
	GENERATED_BODY()

public:
	UWwiseConnector();
};
