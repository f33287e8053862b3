/*
 * Pairs a setting, the range strategy the tracker owns, with run-time state, a map keyed by
 * killer.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerStealthInfo.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreActionValueTracker_TimeStealthed.generated.h"

// Pointers need just a forward declaration, while FKillerStealthInfo is held by value and needs
// its header.
class AKiller;
class UFloatValueStrategy;

// Tracks the time spent out of the killers' range.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_TimeStealthed : public UMMRScoreActionValueTrackerBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_TimeStealthed();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreActionValueTracker_TimeStealthed",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _range;

	// A map gives each killer at most one entry; Transient keeps these actor references out of
	// saves.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MMRScoreActionValueTracker_TimeStealthed",
		meta = (AllowPrivateAccess = "TRUE"))
	TMap<AKiller*, FKillerStealthInfo> _killerInfos;
};
