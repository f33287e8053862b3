#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AkAudioBank.generated.h"

// A sound bank of the audio middleware, as an asset: events and media loaded together.
UCLASS(BlueprintType)
class AKAUDIO_API UAkAudioBank : public UObject
{
	GENERATED_BODY()

public:
	UAkAudioBank();
};
