/*
 * Tracks whether the player at a security camera is revealing the killer, and shares that one bool
 * with clients. The component holds its camera, the killer and the last controlling player as weak
 * local references, so each machine has to find its own. Changes of player and of the connected
 * door come in through handlers, and the start of a reveal goes out through a Blueprint delegate.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/WeakObjectPtr.h"
#include "K40SecurityCameraKillerRevealComponent.generated.h"

class AK40SecurityCamera;
class AKiller;
class AVELPlayer;

// Lets the survivor controlling a K40 security camera reveal the killer through it.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40SecurityCameraKillerRevealComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Dynamic, so Blueprints can bind to it; it carries no arguments.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPlayerRevealingDelegate);

	CHARK40_API UK40SecurityCameraKillerRevealComponent();

	// Registers the reveal flag for replication. The component itself must also be set to
	// replicate, or the flag never leaves the server.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void OnControllingPlayerChanged(AVELPlayer* player);

	UFUNCTION(BlueprintCallable)
	void OnOwningCameraConnectedDoorSet();

	// The old value separates a start (false to true) from a stop (true to false).
	UFUNCTION(BlueprintCallable)
	void OnRep_IsRevealingKiller(bool oldIsRevealingKiller);

protected:
	UPROPERTY(BlueprintAssignable, Category = "K40SecurityCameraKillerRevealComponent")
	FOnPlayerRevealingDelegate Cosmetic_OnPlayerStartRevealing;

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCameraKillerRevealComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AK40SecurityCamera> _owningCamera;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCameraKillerRevealComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AKiller> _cachedKiller;

	// The handler receives a single player, so the previous one can only be known if it is kept
	// here.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCameraKillerRevealComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayer> _lastControllingPlayer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_IsRevealingKiller,
		Category = "K40SecurityCameraKillerRevealComponent", meta = (AllowPrivateAccess = "TRUE"))
	bool _isRevealingKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraKillerRevealComponent", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _stateTagsToPreventKillerReveal;
};
