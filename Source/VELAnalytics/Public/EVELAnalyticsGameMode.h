#pragma once

#include "CoreMinimal.h"
#include "EVELAnalyticsGameMode.generated.h"

// The mode of the game in which analytics are gathered.
UENUM(BlueprintType)
enum class EVELAnalyticsGameMode : uint8
{
	AnalyticsServer,
	AnalyticsClient,
	AnalyticsLoading,
	AnalyticsLobby,
	AnalyticsMenu,
	AnalyticsPostGame,
	AnalyticsPerfTests,
	AnalyticsSplashScreen,
};
