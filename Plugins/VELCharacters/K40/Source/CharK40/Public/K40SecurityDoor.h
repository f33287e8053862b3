/*
 * Ties together what one door needs: its number, its partner door, its camera, and the
 * interactions for entering, travelling and leaving. The number, the partner and the targetable
 * component are replicated; the first two have notifies, so clients can react when they change.
 * The in-use flag is local to each machine. Most of the class is cosmetic events for Blueprint,
 * and public getters give other code read access to the door's state.
 */
#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "UObject/WeakObjectPtr.h"
#include "K40SecurityDoor.generated.h"

class AK40SecurityCamera;
class AKiller;
class ASurvivor;
class UK40SecurityCorridorInteraction;
class UK40SecurityDoorEnterInteraction;
class UK40SecurityDoorExitInteraction;
class UK40SecurityDoorTargetableComponent;
class UK40SecuritySystemAbility;

// A numbered door of the K40 security system: it leads to a connected door through
// the office corridor and has a security camera. Its presentation comes as Blueprint
// events, in start and stop pairs and as changes.
UCLASS(Blueprintable)
class AK40SecurityDoor : public AInteractable
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityDoor();

	// Must register the door number, the connected door and the targetable component, and call
	// Super for the base's own properties.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Functions in the registry's order.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnBatteryPowerPercentageChanged(float batteryPowerPercentage);

protected:
	// Gets the partner's number, not the door itself. That number replicates on another actor, and
	// Unreal does not guarantee the order between actors, so a client may learn of the link before
	// the number.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnConnectedDoorChanged(int32 connectedDoorId);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnDisabledStart();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnDisabledStop();

	// Carries no number; an implementation reads the new one from GetDoorNumberID.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnDoorNumberIDChanged();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnIsInUseChanged(bool isInUse);

	// Entering and exiting have separate pairs because a passage begins at one door and ends at
	// another. Each start needs its stop, or the effects it began keep running.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnKillerEnteringStart(AKiller* killer);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnKillerEnteringStop(AKiller* killer);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnKillerExitingStart(AKiller* killer);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnKillerExitingStop(AKiller* killer);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorEnteringStart(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorEnteringStop(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorExitingStart(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorExitingStop(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorUsingCameraPanelStart(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSurvivorUsingCameraPanelStop(ASurvivor* survivor);

	// The argument says whether the killer is targeting, not whether the number shows; the
	// implementation decides what that means for visibility.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_SetNumberVisibility(bool isKillerTargeting);

public:
	// The link behind it is weak, so expect null when no door is connected or the partner has been
	// destroyed.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK40SecurityDoor* GetConnectedDoor() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	AKiller* GetCurrentlyInteractingKiller() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	ASurvivor* GetCurrentlyInteractingSurvivor() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetDoorNumberID() const;

	UFUNCTION(BlueprintCallable)
	AK40SecurityCamera* GetSecurityCamera();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsInUse() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsPoweredDown() const;

private:
	// Runs after the new value is in place. If door 3 moves its link from door 5 to door 7, the
	// argument is door 5 and _connectedDoor is already door 7, so the old partner can still be
	// released.
	UFUNCTION()
	void OnRep_ConnectedDoor(TWeakObjectPtr<AK40SecurityDoor> oldConnectedDoor);

	UFUNCTION(BlueprintCallable)
	void OnRep_DoorNumberID();

protected:
	// Not replicated, so IsInUse can only be relied on where the flag is kept up to date.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoor")
	bool _isInUse;

	// A component reference resolves on a client only if that component replicates or has a stable
	// name there.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K40SecurityDoor")
	TWeakObjectPtr<UK40SecurityDoorTargetableComponent> _survivorSecurityDoorTargetableComponent;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_ConnectedDoor, Category = "K40SecurityDoor",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AK40SecurityDoor> _connectedDoor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCamera* _securityCamera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	UK40SecurityDoorEnterInteraction* _enterInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	UK40SecurityCorridorInteraction* _corridorInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	UK40SecurityDoorExitInteraction* _exitInteraction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	UK40SecuritySystemAbility* _owningAbility;

	// Keep it within 0 to 255, because the survivor's camera call picks a door by a uint8: 300
	// would narrow to 44 and name another door.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_DoorNumberID, Category = "K40SecurityDoor",
		meta = (AllowPrivateAccess = "TRUE"))
	int32 _doorNumberID;

	// In Unreal units, centimetres by default, so 250 is 2.5 metres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	float _targetSpringArmLength;

	// Tags of the door's scene components: the anchor of a relative location, and where the camera goes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	FName _anchorRelativeLocationSceneComponentTag;

	// Must match a component tag set on the door's Blueprint. Renaming only one of them still
	// compiles, but the component is no longer found.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoor", meta = (AllowPrivateAccess = "TRUE"))
	FName _targetCameraLocationSceneComponentTag;
};
