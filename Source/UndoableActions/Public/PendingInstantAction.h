/*
 * Pairs a handler with an engine timer handle; a new pair has neither set.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "PendingInstantAction.generated.h"

class UBaseReversibleInstantActionHandler;

// An action waiting for its delay to run out.
USTRUCT(BlueprintType)
struct FPendingInstantAction
{
	GENERATED_BODY()

	UNDOABLEACTIONS_API FPendingInstantAction();

	// Being a UPROPERTY, the pointer is visible to the garbage collector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PendingInstantAction")
	UBaseReversibleInstantActionHandler* Handler;

	// Unlike the handler, this isn't open to Blueprint graphs.
	UPROPERTY(EditAnywhere, Category = "PendingInstantAction")
	FTimerHandle TimerHandle;
};
