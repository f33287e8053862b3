/*
 * Keeps two lists of interactables, the non-used and the blocked, and takes in block changes,
 * interactor locks and ended montages. The lists are not replicated; the reliable multicast is the
 * one network call declared here, so it is how this class itself reaches clients.
 */
#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "AnimationMontageDescriptor.h"
#include "Templates/SubclassOf.h"
#include "K37P03.generated.h"

class AInteractable;
class AVELPlayer;
class UStatusEffect;

// The K37 killer's perk that blocks interactables for a time, with a survivor reaction shown to every client.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK37P03 : public UPerk
{
	GENERATED_BODY()

public:
	CHARK37_API UK37P03();

private:
	UFUNCTION(BlueprintCallable)
	void Authority_OnInteractableBlockChanged(AInteractable* interactable);

	// Takes both the start and the end of a lock, told apart by isLocked.
	UFUNCTION(BlueprintCallable)
	void Authority_OnInteractorLockChanged(bool isLocked, AVELPlayer* player, AInteractable* interactable);

	// The descriptor allows a comparison with _survivorReactionMontageDescriptor, so that the end
	// of some other montage is not taken for the end of the reaction.
	UFUNCTION(BlueprintCallable)
	void Authority_OnMontageEnded(const FAnimationMontageDescriptor montage, bool interrupted, AVELPlayer* player);

public:
	// Level 1 is index 0 of _blockDuration, so level 2 reads index 1 and the last valid index is
	// 2.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetBlockDuration() const;

private:
	// Call it on the server: a multicast called on a client runs on that client alone. Reliable
	// calls are resent until they arrive, so keep this for rare events and not for per-frame
	// updates.
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_OnPlayerReacting(AVELPlayer* player);

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P03")
	float _blockDuration[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P03", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _blockedInteractableStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P03", meta = (AllowPrivateAccess = "TRUE"))
	FAnimationMontageDescriptor _survivorReactionMontageDescriptor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K37P03", meta = (AllowPrivateAccess = "TRUE"))
	TArray<AInteractable*> _authority_nonUsedInteractables;

	// UPROPERTY lets the garbage collector see these pointers; an entry can turn null once its
	// actor is destroyed, so test each one when walking the list.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K37P03", meta = (AllowPrivateAccess = "TRUE"))
	TArray<AInteractable*> _authority_blockedInteractables;
};
