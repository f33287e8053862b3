/*
 * Declares a node whose input takes the requester and a delay, with Then as its one output.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnWaitForPlayerStateDelegate.h"
#include "KilnFlowNode_WaitForPlayerState.generated.h"

// Waits, retrying after a delay, until the requester's player state is there.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_WaitForPlayerState : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_WaitForPlayerState();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_WaitForPlayerState")
	FKilnWaitForPlayerStateDelegate Then;

	// RetryDelay has no default, so a Blueprint pin left unset passes 0.
	UFUNCTION(BlueprintCallable)
	void Execute(UObject* InRequester, float RetryDelay);

private:
	// Typed as UObject, so the requester need not be an actor.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_WaitForPlayerState", meta = (AllowPrivateAccess = "TRUE"))
	UObject* Requester;
};
