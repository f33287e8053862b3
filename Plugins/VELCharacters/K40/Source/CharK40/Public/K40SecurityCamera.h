/*
 * Keeps the shared state of one camera: who controls it, who waits, and where it points. The
 * controlling player and the rotation are replicated, while the queue, the linked spectator and
 * the connected door stay local to each machine. A new controller reaches clients through a
 * notify, but a new rotation arrives without one. Blueprint gets the visible side through cosmetic
 * events, which carry little data, so an implementation reads the rest from the camera.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "SpectatingActorLinker.h"
#include "UObject/WeakObjectPtr.h"
#include "YawAndPitchRotator_NetQuantize16.h"
#include "K40SecurityCamera.generated.h"

class AK40SecurityDoor;
class AVELPlayer;
class USceneComponent;
class UStaticMeshComponent;

// The security camera of a K40 door: survivors at a camera panel view and turn it,
// one player at a time, the others waiting in a queue.
UCLASS(Blueprintable)
class AK40SecurityCamera : public AActor, public ISpectatingActorLinker
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityCamera();

	// Each property marked Replicated or ReplicatedUsing must be registered here, with the base's
	// list included through Super; the specifier alone sends nothing.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Functions in the registry's order.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCameraRotationStart();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCameraRotationStop();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCameraRotationUpdated();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCameraStartTransition();

protected:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCameraStateChanged(const bool isAvailable);

public:
	// Passes no player, so an implementation asks GetCurrentlyControllingPlayer for the new one.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnControllingPlayerChanged();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_SelectCameraForTeleport(AVELPlayer* viewingPlayer);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_SwitchViewedCamera(AVELPlayer* viewingPlayer);

	UFUNCTION(BlueprintCallable)
	AVELPlayer* GetCurrentlyControllingPlayer();

protected:
	// Unreal calls this on clients when the value arrives. A C++ write on the server does not
	// trigger it, so the server has to call it for its own reaction. It gets no old value and
	// cannot tell who lost control.
	UFUNCTION(BlueprintCallable)
	void OnRep_CurrentlyControllingPlayer();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityCamera")
	UStaticMeshComponent* _cameraStaticMeshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityCamera")
	USceneComponent* _rotationComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCamera")
	float _currentCameraAngularVelocity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCamera")
	bool _isRotatingWithNonZeroSpeed;

	// Pitch limits in degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCamera")
	float _maxPitchUp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCamera")
	float _maxPitchDown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCamera")
	float _rotationInterpolationSpeed;

	// Same type as the rotation the survivor component sends to the server. It has no notify, so
	// clients must read it regularly to follow the camera.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K40SecurityCamera")
	FYawAndPitchRotator_NetQuantize16 _replicatedCameraRotation;

private:
	// Weak, so the camera does not keep a departed player alive; it reads as null once the player
	// is destroyed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_CurrentlyControllingPlayer, Category = "K40SecurityCamera",
		meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayer> _currentlyControllingPlayer;

	// Separate from the controlling player, as someone can watch while still waiting in the queue.
	// Not replicated.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCamera", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayer> _spectatorLinkedPlayer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCamera", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AK40SecurityDoor> _connectedSecurityDoor;

	// The players waiting to control the camera, kept on the authority only.
	UPROPERTY(EditInstanceOnly, Transient, Category = "K40SecurityCamera")
	TArray<TWeakObjectPtr<AVELPlayer>> _authority_cameraControllerQueue;
};
