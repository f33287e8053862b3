#pragma once

#include "CoreMinimal.h"
#include "InstantActionList.generated.h"

class UBaseReversibleInstantActionHandler;

// The handlers of the actions predicted under one key.
USTRUCT(BlueprintType)
struct FInstantActionList
{
	GENERATED_BODY()

	UNDOABLEACTIONS_API FInstantActionList();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InstantActionList")
	TArray<UBaseReversibleInstantActionHandler*> Actions;
};
