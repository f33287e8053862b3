#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "VELBarkAudioSoftEvent.generated.h"

class UAkAudioEvent;

// A Wwise event held by a soft reference, loaded when needed.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkAudioSoftEvent
{
	GENERATED_BODY()

	FVELBarkAudioSoftEvent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkAudioSoftEvent", meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UAkAudioEvent> _akEvent;
};
