/*
 * Has the same shape as the command-line node, but with an output delegate type of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnGetEnvironmentVariableDelegate.h"
#include "KilnFlowNode_GetEnvironmentVariable.generated.h"

// Reads an environment variable of the process.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_GetEnvironmentVariable : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_GetEnvironmentVariable();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_GetEnvironmentVariable")
	FKilnGetEnvironmentVariableDelegate Then;

	// The name must stay a const reference to remain an input pin in Blueprints.
	UFUNCTION(BlueprintCallable)
	void Get(const FString& EnvironmentVariableName);
};
