#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AnalyticsUtilities.generated.h"

// Analytics helpers for Blueprints; it offers none yet.
UCLASS(Blueprintable)
class UAnalyticsUtilities : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UAnalyticsUtilities();
};
