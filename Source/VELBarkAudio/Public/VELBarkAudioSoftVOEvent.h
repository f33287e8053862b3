#pragma once

#include "CoreMinimal.h"
#include "VELBarkAudioSoftEvent.h"
#include "VELBarkAudioSoftVOEvent.generated.h"

// One voice-over event, weighted among its siblings and limited to a distance.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkAudioSoftVOEvent
{
	GENERATED_BODY()

	FVELBarkAudioSoftVOEvent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkAudioSoftVOEvent")
	uint8 Weight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkAudioSoftVOEvent")
	float MaxDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkAudioSoftVOEvent")
	FVELBarkAudioSoftEvent Event;
};
