/*
 * Declares one static assertion call for Blueprints, which returns its answer as a bool.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KilnAssertBlueprintLibrary.generated.h"

// Assertions for Blueprints.
UCLASS(BlueprintType, Blueprintable)
class KILNASSERTS_API UKilnAssertBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKilnAssertBlueprintLibrary();

	// There is no WorldContext metadata, so Blueprint callers see WorldContextObject as an
	// ordinary pin.
	UFUNCTION(BlueprintCallable)
	static bool Ensure(UObject* WorldContextObject, const bool bCondition, const FString& Message);
};
