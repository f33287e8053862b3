#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BaseReversibleInstantActionHandler.generated.h"

// Runs one instant action and can take it back; each kind of action derives its own handler.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UNDOABLEACTIONS_API UBaseReversibleInstantActionHandler : public UObject
{
	GENERATED_BODY()

public:
	UBaseReversibleInstantActionHandler();
};
