#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowNodeExampleD_OutputDelegate.h"
#include "KilnFlowNode_ExampleD.generated.h"

// Example of the node pattern: a configuring input beside the input proper.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_ExampleD : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_ExampleD();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_ExampleD")
	FKilnFlowNodeExampleD_OutputDelegate OutputA;

	UFUNCTION(BlueprintCallable)
	void Configure(int32 Integer);

	UFUNCTION(BlueprintCallable)
	void InputA(int32 Integer);
};
