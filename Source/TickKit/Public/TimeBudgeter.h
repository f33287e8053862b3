#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"
#include "TimeBudgeter.generated.h"

// Shares a per-frame time budget among the work of a world.
UCLASS(BlueprintType, Blueprintable)
class TICKKIT_API UTimeBudgeter : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UTimeBudgeter();
};
