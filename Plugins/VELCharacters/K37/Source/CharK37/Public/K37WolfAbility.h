/*
 * Combines a bite attack with a charge and an adjust interaction to form a chain, and lists the
 * survivors being tracked. The class fields say what to create, and the matching instance fields
 * hold the objects as replicated references. Handlers for the attack's substate and its end give
 * the ability its points of contact with a running bite, while the count of completed bites
 * records how far the chain has come.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "EAttackSubstate.h"
#include "EAttackType.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "K37WolfAbility.generated.h"

class ASurvivor;
class UFloatValueStrategy;
class UK37AdjustChainedPounceAttackInteraction;
class UK37ChargeChainedPounceAttackInteraction;
class UK37SurvivorScentTrailParticleSpawner;
class UK37WolfBiteAttack;
class UK37WolfBiteAttackData;

// The wolf form's ability: a chain of pounce bites and the survivors tracked by their scent.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37WolfAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	UK37WolfAbility();
	// Five fields are marked for replication, and each must be registered here to be sent.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// attackType lets the handler tell a pounce from other attacks, so that only the right kind
	// moves the chain on.
	UFUNCTION(BlueprintCallable)
	void OnAttackFinished(const EAttackType attackType);

	UFUNCTION(BlueprintCallable)
	void OnAttackSubstateChanged(EAttackSubstate substate);

	// Client-side counterpart of setting _wolfBiteAttack: the server gets no automatic call, so
	// set-up needed on both sides must be run there by hand.
	UFUNCTION(BlueprintCallable)
	void OnRep_WolfBiteAttack();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37WolfBiteAttack> _wolfBiteAttackClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37ChargeChainedPounceAttackInteraction> _chainedPounceAttackInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37AdjustChainedPounceAttackInteraction> _adjustPounceAttackInteractionClass;

	// The spawner refers back to this ability through its own weak _wolfAbility.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37SurvivorScentTrailParticleSpawner> _survivorScentTrailParticleSpawnerClass;

	// An array can give each bite of the chain its own data: with one bite completed, the next is
	// the second, at index 1. Its length is set independently of _totalAmountOfChainedPounces, so
	// check the index before reading.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UK37WolfBiteAttackData*> _chainedWolfBitesData;

	// An object instead of a plain number, so the total can be worked out when it is asked for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _totalAmountOfChainedPounces;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Instanced, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	UK37ChargeChainedPounceAttackInteraction* _chainedPounceAttackInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Instanced, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	UK37AdjustChainedPounceAttackInteraction* _adjustPounceAttackInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_WolfBiteAttack, Instanced, Category = "K37WolfAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	UK37WolfBiteAttack* _wolfBiteAttack;

	// Weak entries do not keep survivors alive and go stale in place, so the array's length can
	// exceed the number of living entries; test each one. Blueprint does not support weak pointers
	// inside containers, hence no BlueprintReadWrite.
	UPROPERTY(EditAnywhere, Replicated, Category = "K37WolfAbility")
	TArray<TWeakObjectPtr<ASurvivor>> _trackedSurvivors;

	// Counts finished bites, so it is 0 during the first pounce and 1 during the second. It has to
	// return to 0 when a chain ends, or the next one would begin partway through.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37WolfAbility", meta = (AllowPrivateAccess = "TRUE"))
	int32 _completedConsecutiveChainedBitesCount;
};
