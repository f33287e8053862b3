/*
 * Adds only a constructor to UAbstractAnalyticsManager, so the manager's behaviour comes from that
 * base.
 */
#pragma once

#include "CoreMinimal.h"
#include "AbstractAnalyticsManager.h"
#include "AnalyticsManager.generated.h"

// The game's analytics manager.
UCLASS(Blueprintable)
class UAnalyticsManager : public UAbstractAnalyticsManager
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UAnalyticsManager();
};
