/*
 * Declares two callable inputs and two outputs that share one delegate type, so a single handler
 * can be bound to both.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnFlowNode_ExampleB.generated.h"

// Example of the node pattern: two inputs, two outputs, no data.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_ExampleB : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_ExampleB();

	// Assignable lets Blueprints bind to the output but not broadcast it.
	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleB")
	FKilnFlowOutputDelegate OutputA;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleB")
	FKilnFlowOutputDelegate OutputB;

	UFUNCTION(BlueprintCallable)
	void InputA();

	UFUNCTION(BlueprintCallable)
	void InputB();
};
