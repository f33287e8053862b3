/*
 * Splits its work into a spawn step and a stop step, bounded by an active time, a shortest and
 * longest wait, and a greatest distance from players.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K37PowerAddon17.generated.h"

class UK37FlamePillarData;

// A K37 add-on that spawns flame pillars near players, one at a time, for a while.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerAddon17 : public UItemAddon
{
	GENERATED_BODY()

public:
	UK37PowerAddon17();

private:
	// With no parameters and no result, this and the stop method can each be bound straight to a
	// timer.
	UFUNCTION(BlueprintCallable)
	void Authority_SpawnARandomFlamePillar();

	UFUNCTION(BlueprintCallable)
	void Authority_StopSpawningFlamePillars();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	float _activeDuration;

	// Keep it no greater than _maxTimeToSpawn, or the two no longer form a range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	float _minTimeToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	float _maxTimeToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	float _maxDistanceFromPlayers;

	// Separate from the _flamePillarData of UK37VampireAbilityData, so the add-on's pillars can be
	// tuned apart from the attack's.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon17", meta = (AllowPrivateAccess = "TRUE"))
	UK37FlamePillarData* _flamePillarData;
};
