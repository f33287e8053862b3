/*
 * Wraps the array in a structure because a reflected map can't take an array directly as its
 * value.
 */
#pragma once

#include "CoreMinimal.h"
#include "PendingInstantAction.h"
#include "PendingInstantActionList.generated.h"

// The actions waiting under one key.
USTRUCT(BlueprintType)
struct FPendingInstantActionList
{
	GENERATED_BODY()

	UNDOABLEACTIONS_API FPendingInstantActionList();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PendingInstantActionList")
	TArray<FPendingInstantAction> Actions;
};
