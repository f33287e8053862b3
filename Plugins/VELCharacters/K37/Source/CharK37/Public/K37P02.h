/*
 * Links chest events to auras and to a killer interaction. Private handlers take in a chest
 * opening or closing, a player crossing a chest's range, the end of a closing interaction and the
 * end of a cooldown, while the transient fields hold what must be remembered between those calls.
 * The tuning numbers sit in per-level arrays. None of the fields is replicated, so state built on
 * the server does not reach clients through them.
 */
#pragma once

#include "CoreMinimal.h"
#include "SpawningEffectPerk.h"
#include "ChestInRangeData.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "K37P02.generated.h"

class AActor;
class ASearchable;
class AVELPlayer;
class UInteractionDefinition;
class UStatusEffect;

// The K37 killer's chest perk: reveals the chests near survivors and lets the killer close opened ones.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK37P02 : public USpawningEffectPerk
{
	GENERATED_BODY()

public:
	CHARK37_API UK37P02();

private:
	// The chest comes as an argument because one perk serves many chests, and the perk alone could
	// not say which one changed.
	UFUNCTION(BlueprintCallable)
	void Authority_OnChestIsOpenedChanged(bool isOpened, ASearchable* chest);

	UFUNCTION(BlueprintCallable)
	void Authority_OnCloseChestInteractionFinished(AVELPlayer* player, bool hasInteractionStarted);

	UFUNCTION(BlueprintCallable)
	void Authority_OnCoolDownTimerDone();

	// Range is a fact about a player and a chest together: a player near two chests who leaves one
	// is still near the other.
	UFUNCTION(BlueprintCallable)
	void Authority_PlayerInRangeFromChestChanged(AActor* player, const bool isInRange, ASearchable* chest);

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetChestAuraRevealDuration() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetChestAuraRevealRange() const;

	// With level 1 first, the level 3 entry of _cooldownDuration is at index 2; an index equal to
	// the level would read past the end at level 3.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetCooldownDurationAtLevel() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _survivorRevealAuraStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _enableKillerInteractionStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _closeChestKillerInteraction;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P02")
	float _cooldownDuration[3];

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P02")
	float _chestAuraRevealRange[3];

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P02")
	float _chestAuraRevealDuration[3];

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37P02", meta = (AllowPrivateAccess = "TRUE"))
	UStatusEffect* _authority_killerStatusEffect;

	// One entry per player: calling Add for a player already present replaces the whole
	// FChestInRangeData, so amend an existing entry in place.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K37P02", meta = (AllowPrivateAccess = "TRUE"))
	TMap<AActor*, FChestInRangeData> _authority_chestsInRangeForPlayers;

	// The weak key does not keep a chest alive, but the map does keep the interaction from garbage
	// collection, so an entry can outlast its chest. Check the key before using it.
	UPROPERTY(EditInstanceOnly, Transient, Category = "K37P02")
	TMap<TWeakObjectPtr<ASearchable>, UInteractionDefinition*> _authority_addedInteractions;
};
