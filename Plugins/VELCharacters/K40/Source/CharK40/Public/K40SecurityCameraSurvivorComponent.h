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

	// The server takes these calls as they come, without validation.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_OnCameraDirectionInputPressed(const EDirectionalInputKey directionalInput);

private:
	UFUNCTION(BlueprintCallable, Server, Unreliable)
	void Server_SetCameraActorRotation(const FYawAndPitchRotator_NetQuantize16& newActorRotation);

public:
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_SetCameraToTargetByDoorID(const uint8 doorID);

private:
	// How often the rotation is sent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraSurvivorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _cameraRotationNetUpdateFrequency;
};
