#pragma once

#include "CoreMinimal.h"
#include "AkSoundLoop.generated.h"

class UAkAudioEvent;

// The two Wwise events of a sound loop: the one that starts it and the one that ends it.
USTRUCT(BlueprintType)
struct VELAUDIO_API FAkSoundLoop
{
	GENERATED_BODY()

	FAkSoundLoop();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AkSoundLoop")
	UAkAudioEvent* _startEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AkSoundLoop")
	UAkAudioEvent* _endEvent;
};
