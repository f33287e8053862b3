#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AkAudioEvent.generated.h"

// An event of the audio middleware, as an asset: what the game posts to make a sound.
UCLASS(BlueprintType)
class AKAUDIO_API UAkAudioEvent : public UObject
{
	GENERATED_BODY()

public:
	UAkAudioEvent();
};
