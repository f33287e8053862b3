#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "EDirectionalInputKey.h"
#include "YawAndPitchRotator_NetQuantize16.h"
#include "K40SecurityCameraSurvivorComponent.generated.h"

// Sends a survivor's camera input to the server: directions and door choices
// reliably, rotation updates unreliably, as they are soon superseded.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40SecurityCameraSurvivorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityCameraSurvivorComponent();

	// The server takes these three calls as they come: declared without validation
	// and kept so, the owning client is trusted with its camera input.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_OnCameraDirectionInputPressed(const EDirectionalInputKey directionalInput);

private:
	UFUNCTION(BlueprintCallable, Server, Unreliable)
	void Server_SetCameraActorRotation(const FYawAndPitchRotator_NetQuantize16& newActorRotation);

public:
	// The door number travels as one byte, as declared, although a door holds it as
	// an int32: a door numbered above 255 cannot be chosen through this call.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_SetCameraToTargetByDoorID(const uint8 doorID);

private:
	// Seconds between two sends of the camera's rotation (0.05: twenty a second).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraSurvivorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _cameraRotationNetUpdateFrequency;
};
