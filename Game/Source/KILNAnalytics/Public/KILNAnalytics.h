#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KILNAnalytics.generated.h"

// Base of a game's analytics class: static functions that report events.
UCLASS(BlueprintType)
class KILNANALYTICS_API UKILNAnalytics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKILNAnalytics();
};
