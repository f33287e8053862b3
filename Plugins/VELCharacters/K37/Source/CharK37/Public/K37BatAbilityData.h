/*
 * Holds designer-set values and Wwise events for the bat form, with no logic beyond the
 * constructor. The three flight fields have the same names and types as those of the bat's flight
 * velocity strategy, so a change to the meaning of one calls for a look at the other.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityData.h"
#include "K37BatAbilityData.generated.h"

class UAkAudioEvent;

// The bat form's tunables: flight braking and friction, the teleport's speed and its sounds.
UCLASS(Blueprintable)
class CHARK37_API UK37BatAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()

public:
	UK37BatAbilityData();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _brakingDeceleration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _friction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _minimumVelocityToOverrideDecelerationValues;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	float _teleportSpeed;

	// Start and cancel here belong to the interaction; the teleport has its own start and stop
	// events further down, so the two pairs are assigned separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onTeleportInteractionStartAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onTeleportInteractionCancelAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onTeleportNewHighlightedTargetAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onTeleportStartAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onTeleportStopAkEvent;
};
