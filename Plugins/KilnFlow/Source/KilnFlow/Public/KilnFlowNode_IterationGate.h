/*
 * Declares a gate with one input, three outputs without data, and two settings that are edited on
 * each node: a target count and the operator to compare with.
 */
#pragma once

#include "CoreMinimal.h"
#include "EFlowNodeGateOperator.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnFlowNode_IterationGate.generated.h"

// Counts its calls and compares the count with a target.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_IterationGate : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_IterationGate();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_IterationGate")
	FKilnFlowOutputDelegate Always;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_IterationGate")
	FKilnFlowOutputDelegate OnGatePassed;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_IterationGate")
	FKilnFlowOutputDelegate OnGateFailed;

	// Blueprints have no uint32 type, so the target can be edited in the details panel but not
	// read or written by a graph.
	UPROPERTY(EditAnywhere, Category = "KilnFlowNode_IterationGate")
	uint32 DesiredCompletionCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnFlowNode_IterationGate")
	EFlowNodeGateOperator GateOperator;

	UFUNCTION(BlueprintCallable)
	void Increment();
};
