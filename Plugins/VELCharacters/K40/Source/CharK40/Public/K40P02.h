/*
 * Splits the perk between the server, where changes in terror radius membership arrive, and all
 * machines, which get the resulting scream by multicast. Between the two stand the line-of-sight
 * queries and the limits of distance, angle and cooldown.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Perk.h"
#include "SurvivorLineOfSightQueryPair.h"
#include "VELTunableRowHandle.h"
#include "Templates/SubclassOf.h"
#include "K40P02.generated.h"

class AKiller;
class ASurvivor;
class UScreamComponent;
class UStatusEffect;
class UTerrorRadiusEmitterComponent;

// The K40's second perk: survivors in the killer's terror radius, each watched by a line-of-sight query, are made to scream.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK40_API UK40P02 : public UPerk
{
	GENERATED_BODY()

public:
	UK40P02();

protected:
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void Authority_OnIsInTerrorRadiusChanged(ASurvivor* survivor, bool isInTerrorRadius);

private:
	// Has to be called on the server to reach the clients; called on a client it runs there alone.
	// The component travels as a network reference, so the receiving machine must be able to
	// resolve it, or the argument arrives null.
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_SurvivorScream(const UScreamComponent* screamComponent) const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02")
	FGameplayTagContainer _interactionsNotToInterrupt;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	AKiller* _owningKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	UTerrorRadiusEmitterComponent* _emitterComponent;

	// The survivor is the key, so each has at most one query pair, and adding a survivor again
	// replaces the earlier pair.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	TMap<ASurvivor*, FSurvivorLineOfSightQueryPair> _survivorsInRange;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K40P02")
	float _screamDuration[3];

	// Indexed by perk level minus one, like the scream durations: level 3 reads element 2, and an
	// index of 3 is out of bounds.
	UPROPERTY(EditAnywhere, Category = "K40P02")
	float _cooldownDuration[3];

	// In degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	float _detectionAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	FVELTunableRowHandle _maxTriggerDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _K40P02RevealEffectClass;
};
