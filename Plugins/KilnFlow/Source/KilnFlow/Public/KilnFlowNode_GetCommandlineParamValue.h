/*
 * Declares a node with one input that returns nothing and one output delegate.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnGetCommandlineParamValueDelegate.h"
#include "KilnFlowNode_GetCommandlineParamValue.generated.h"

// Reads a parameter of the command line.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_GetCommandlineParamValue : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_GetCommandlineParamValue();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_GetCommandlineParamValue")
	FKilnGetCommandlineParamValueDelegate Then;

	// The const reference makes the name an input pin; a non-const reference would become an
	// output pin.
	UFUNCTION(BlueprintCallable)
	void Get(const FString& ParamName);
};
