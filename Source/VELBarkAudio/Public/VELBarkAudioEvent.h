#pragma once

#include "CoreMinimal.h"
#include "VELBarkAudioEvent.generated.h"

class UAkAudioEvent;

// A Wwise event held by a hard reference.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkAudioEvent
{
	GENERATED_BODY()

	FVELBarkAudioEvent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkAudioEvent", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _akEvent;
};
