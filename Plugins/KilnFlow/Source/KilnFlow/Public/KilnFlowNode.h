#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnFlowNode.generated.h"

// A step of a gameplay flow, held inline by its owner. Inputs are callable
// functions; outputs are assignable delegates that the node broadcasts.
UCLASS(Abstract, EditInlineNew, DefaultToInstanced, Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode : public UObject
{
	GENERATED_BODY()

public:
	UKilnFlowNode();

	// The node's outputs fire later than the input that started it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnFlowNode")
	bool bIsNodeAsync;

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void OnConstruct_Internal();
};
