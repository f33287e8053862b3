/*
 * Static Blueprint entry points that report reverse bear trap events: attachment, timer
 * activation, searches and kills. Each takes the players concerned as arguments and returns
 * nothing.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PigAnalytics.generated.h"

class AKiller;
class ASurvivor;

// Gameplay hooks of the Pig's reverse bear trap analytics.
UCLASS(Blueprintable)
class UPigAnalytics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UPigAnalytics();

	UFUNCTION(BlueprintCallable)
	static void IncrementRBTKilledCount(ASurvivor* playerKilled, bool killedByExecutionZone);

	UFUNCTION(BlueprintCallable)
	static void IncrementRBTTimerActived(ASurvivor* attachedPlayer);

	// The distinct pointer types make the compiler reject a swapped attacher and attachee.
	UFUNCTION(BlueprintCallable)
	static void OnRBTAttached_Analytics(AKiller* attacher, ASurvivor* attachee);

	// Failed searches go through this same call with success set to false.
	UFUNCTION(BlueprintCallable)
	static void RecordRBTSearch(ASurvivor* searchingPlayer, bool success);
};
