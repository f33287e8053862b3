#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "AudioEventReference.generated.h"

class UAkAudioEvent;

// A Wwise event by its asset, and the event once loaded.
USTRUCT(BlueprintType)
struct VELAUDIO_API FAudioEventReference
{
	GENERATED_BODY()

	FAudioEventReference();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "AudioEventReference")
	TSoftObjectPtr<UAkAudioEvent> SoftPtr;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "AudioEventReference")
	UAkAudioEvent* Event;
};
