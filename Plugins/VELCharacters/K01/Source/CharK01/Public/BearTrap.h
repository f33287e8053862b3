/*
 * Declares the bear trap actor: its components, its interactions, the player it holds and the
 * functions through which Blueprints and overlap events drive it. Components made in the
 * constructor are filled from the start, while the interactor, the interactions and the player
 * pointers begin null. State is split between replicated fields, which the server sends out, and
 * transient or plain ones, which each machine keeps for itself. Two events have their bodies in
 * the Blueprint, not in C++.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseTrap.h"
#include "Engine/HitResult.h"
#include "GameplayTagContainer.h"
#include "KillerDependentObjectInterface.h"
#include "TunableStat.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "BearTrap.generated.h"

// Forward declarations are enough because the header uses these types through pointers and
// templates; a source file that calls into one must include its full header.
class APawn;
class AVELPlayer;
class AVELPlayerState;
class ASurvivor;
class UAkComponent;
class UAnimMontage;
class UAnimationMontageSlave;
class UBearTrapAnimInstance;
class UBearTrapAuraUpdateStrategy;
class UBoxComponent;
class UBoxPlayerOverlapComponent;
class UCapsulePlayerOverlapComponent;
class UInteractionDefinition;
class UInteractor;
class UMontagePlayer;
class UPrimitiveComponent;
class USphereComponent;
class UStatusEffect;
class UVELAuraComponent;
class UVELNavModifierComponent;

// A bear trap that the K01 killer sets: it catches the first player who steps in,
// who may then try to free themselves a limited number of times.
UCLASS(Blueprintable)
class ABearTrap : public ABaseTrap, public IKillerDependentObjectInterface
{
	GENERATED_BODY()

public:
	CHARK01_API ABearTrap();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Functions in alphabetical order, as the editor lists them.
protected:
	// The prefix is a naming convention, not a check: without BlueprintAuthorityOnly in the
	// specifiers, Unreal does not limit Blueprint calls to the server.
	UFUNCTION(BlueprintCallable)
	void Authority_ImposeRevealAuraEffect(ASurvivor* survivor) const;

public:
	UFUNCTION(BlueprintCallable)
	void Authority_TrySetOwningPawn(APawn* pawn);

protected:
	// Implemented in the Blueprint, so C++ must not define a body. It returns null when the
	// Blueprint leaves it out.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintPure)
	UAkComponent* GetAkAudioComponent() const;

public:
	// BlueprintPure nodes have no execution pin and may be evaluated again for each node that
	// reads them, so these getters should stay cheap and free of side effects.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UBearTrapAnimInstance* GetAnimInstance() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetMaximumAttemptsForSelfUntrap() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetSelfUntrapAttemptsRemaining() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	AVELPlayer* GetTrappedPlayer() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool HasTrappedPlayer() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool HasTrappedPlayerSinceMoved() const;

	UFUNCTION(BlueprintCallable)
	void InitializeMainInteractor(UInteractor* interactor);

	UFUNCTION(BlueprintCallable)
	void InitializeTrapKillerInteraction(UInteractionDefinition* interaction);

	UFUNCTION(BlueprintCallable)
	void InitializeTrapSurvivorInteraction(UInteractionDefinition* interaction);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsTrapperOutOfSafetyZone() const;

private:
	UFUNCTION(BlueprintCallable)
	void OnCollectUpdateEnd();

	UFUNCTION(BlueprintCallable)
	void OnCollectUpdateStart();

	UFUNCTION(BlueprintCallable)
	void OnGuidedStateChanged();

	// An ordinary function despite its name: the trap has no event of that name.
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay_Implementation();

protected:
	// Another event with its body in the Blueprint; calling it does nothing when the Blueprint
	// does not implement it.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	void OnPlayerTrapped(AVELPlayer* trappedPlayer);

private:
	// Unreal calls this on a client when a new _owningPlayerState arrives. Setting the field in
	// C++ on the server does not call it there.
	UFUNCTION(BlueprintCallable)
	void OnRep_OwningPlayerState();

	// The parameters match the component end-overlap delegate. Dynamic delegates bind by function
	// name, so the UFUNCTION mark must stay even if no Blueprint calls this.
	UFUNCTION(BlueprintCallable)
	void OnSafetyZoneEndOverlap(
		UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex);

	// Takes two parameters more than the end-overlap handlers, the sweep flag and hit result,
	// because the begin-overlap delegate passes them; the signature has to match exactly to bind.
	UFUNCTION()
	void OnTrapDetectionZoneOverlapBegin(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp,
		int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult);

	UFUNCTION(BlueprintCallable)
	void OnTrapDetectionZoneOverlapEnd(
		UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex);

	UFUNCTION(BlueprintCallable)
	void OnTrappedInjuredBleedoutKO(AVELPlayer* injuredBleedoutInstigator);

	UFUNCTION(BlueprintCallable)
	void OnTrappedPlayerPickedUp(AVELPlayer* picker);

public:
	UFUNCTION(BlueprintCallable)
	void PlayMontage(UAnimMontage* montage) const;

protected:
	UFUNCTION(BlueprintCallable)
	void SetTrappedPlayer(AVELPlayer* trappedPlayer);

public:
	UFUNCTION(BlueprintCallable)
	void SetTrappedPlayerSinceMoved(bool didTrap);

	UFUNCTION(BlueprintCallable)
	void TrySetTrappedPlayer(AVELPlayer* player);

protected:
	// Instanced gives each trap its own copy of the component, editable in place, instead of one
	// shared with the class default object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UBoxPlayerOverlapComponent* _interactionVolume;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UCapsulePlayerOverlapComponent* _trapPlayerDetectionZone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UBoxComponent* _killerSafetyZoneComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UVELAuraComponent* _auraComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UBearTrapAuraUpdateStrategy* _auraUpdateStrategy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	USphereComponent* _mapActorCollision;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	USphereComponent* _trapBlocker;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap")
	UMontagePlayer* _montagePlayer;

	// A runtime pointer, neither saved nor replicated, and separate from _owningPlayerState, which
	// does reach the clients.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BearTrap")
	AVELPlayer* _ownerPlayer;

	// A class from which to create an effect; null until set in the Blueprint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap")
	TSubclassOf<UStatusEffect> _revealWhileTrappedStatusEffectClass;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UVELNavModifierComponent* _dangerNavModifierComponent;

	// Starts true and is not replicated, so server and clients may hold different values.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	bool _isTrapperOutOfSafetyZone;

	// Defaults to 6. It is not replicated: each machine reads the value from its own copy of the
	// trap's defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	int32 _maximumAttemptsForSelfUntrap;

	// A container, so several event tags can be listed; it is empty until filled in the editor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _untrapTargetEvents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _slashedOutOfTrapEvents;

	// Sent to clients without a notify function, so code there sees a new count only by reading
	// it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	int32 _selfUntrapAttemptsRemaining;

	// Unlike the components above, this and the two interactions below are not created by the
	// constructor and are null until assigned.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UInteractor* _mainInteractor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UInteractionDefinition* _trapSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UInteractionDefinition* _trapKiller;

	// Null while no player is held. It is not replicated, so a value written on the server does
	// not reach the clients through this field.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	AVELPlayer* _trappedPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UAnimationMontageSlave* _animationMontageSlave;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	FTunableStat _baseBearTrapCarryCapacity;

	// An effect instance that exists at run time, in contrast to
	// _revealWhileTrappedStatusEffectClass, which names a class.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	UStatusEffect* _honingStoneStatusEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrap", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _gameEventsToDownPlayerWithoutKO;

	// The weak pointer does not keep the player state alive: once that object is destroyed it
	// resolves to null, so test it at each use. ReplicatedUsing ties it to OnRep_OwningPlayerState
	// by name; rename both together.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_OwningPlayerState, Category = "BearTrap",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayerState> _owningPlayerState;
};
