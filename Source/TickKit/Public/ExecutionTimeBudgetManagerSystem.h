#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "ExecutionTimeBudgetManagerSystem.generated.h"

// Spreads work of the game instance over frames within a time budget.
UCLASS(BlueprintType, Blueprintable)
class TICKKIT_API UExecutionTimeBudgetManagerSystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UExecutionTimeBudgetManagerSystem();
};
