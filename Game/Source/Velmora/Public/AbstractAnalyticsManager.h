#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "AbstractAnalyticsManager.generated.h"

// Base of the game's analytics manager: one per game instance.
UCLASS(Abstract)
class VELMORA_API UAbstractAnalyticsManager : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UAbstractAnalyticsManager();
};
