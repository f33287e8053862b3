/*
 * Declares a node with one input that returns nothing, so a result can reach the caller through
 * Then alone.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnWaitForInstanceDelegate.h"
#include "KilnFlowNode_WaitForInstance.generated.h"

// Waits, retrying after a delay, until an object is there.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_WaitForInstance : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_WaitForInstance();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_WaitForInstance")
	FKilnWaitForInstanceDelegate Then;

	UFUNCTION(BlueprintCallable)
	void Execute(UObject* InInstance, float RetryDelay);

private:
	// The UPROPERTY reference keeps the object from being garbage collected for as long as it is
	// held.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_WaitForInstance", meta = (AllowPrivateAccess = "TRUE"))
	UObject* Instance;
};
