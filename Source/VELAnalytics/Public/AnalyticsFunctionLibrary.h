/*
 * Offers Blueprints a static hook that needs no object to call it on.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AnalyticsFunctionLibrary.generated.h"

// Gameplay hooks of the match-wide analytics.
UCLASS(Blueprintable)
class UAnalyticsFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UAnalyticsFunctionLibrary();

	// Blueprints reach this through reflection; the export macro is on the constructor alone.
	UFUNCTION(BlueprintCallable)
	static void IncrementHookSpawned();
};
