/*
 * Declares two static functions that let Blueprints query a data reference.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDataWeakPtr.h"
#include "KilnDefinitionDataBase.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KilnDataReferenceFunctionLibrary.generated.h"

// Tests and reads data references from Blueprints.
UCLASS(BlueprintType, Blueprintable)
class KILNDATAMANAGEMENT_API UKilnDataReferenceFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKilnDataReferenceFunctionLibrary();

	// BlueprintPure makes a node without execution pins, evaluated when its result is needed.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static bool IsValid(const FKilnDataWeakPtr& DataReference);

	// Not pure, so its node has execution pins and runs only when reached.
	UFUNCTION(BlueprintCallable)
	static bool TryGetData(const FKilnDataWeakPtr& DataReference, FKilnDefinitionDataBase& OutData);
};
