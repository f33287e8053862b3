#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnFlowNode_ExampleA.generated.h"

// Example of the node pattern: one input, one output, no data.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_ExampleA : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_ExampleA();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleA")
	FKilnFlowOutputDelegate OutputA;

	UFUNCTION(BlueprintCallable)
	void InputA();
};
