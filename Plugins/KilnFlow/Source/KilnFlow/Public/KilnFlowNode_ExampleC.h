/*
 * Declares inputs and outputs with the same payload, an integer and an object, so a handler of an
 * output can feed the values straight into an input.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowNodeExampleC_OutputDelegate.h"
#include "KilnFlowNode_ExampleC.generated.h"

// Example of the node pattern: inputs and outputs that carry data.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_ExampleC : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_ExampleC();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleC")
	FKilnFlowNodeExampleC_OutputDelegate OutputA;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleC")
	FKilnFlowNodeExampleC_OutputDelegate OutputB;

	// Types and order match the output delegate's parameters; change them together.
	UFUNCTION(BlueprintCallable)
	void InputA(int32 Integer, UObject* ObjectInstance);

	UFUNCTION(BlueprintCallable)
	void InputB(int32 Integer, UObject* ObjectInstance);
};
