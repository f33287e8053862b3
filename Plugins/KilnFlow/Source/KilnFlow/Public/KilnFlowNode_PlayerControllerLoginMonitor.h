/*
 * Declares a node with one input, an output without data and two outputs of the same
 * player-controller delegate type.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnFlowPlayerControllerDelegate.h"
#include "KilnFlowNode_PlayerControllerLoginMonitor.generated.h"

// Reports player controllers that log in or out.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_PlayerControllerLoginMonitor : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_PlayerControllerLoginMonitor();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PlayerControllerLoginMonitor")
	FKilnFlowOutputDelegate Then;

	// Login and logout share a signature, so a handler bound to both can't tell from its arguments
	// which one fired.
	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PlayerControllerLoginMonitor")
	FKilnFlowPlayerControllerDelegate HasLogin;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PlayerControllerLoginMonitor")
	FKilnFlowPlayerControllerDelegate HasLogout;

	UFUNCTION(BlueprintCallable)
	void Enable();
};
