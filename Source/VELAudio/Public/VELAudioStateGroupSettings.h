#pragma once

#include "CoreMinimal.h"
#include "EVELAudioStateGroup.h"
#include "VELAudioStateGroupSettings.generated.h"

// A state group and its name on the Wwise side.
USTRUCT(BlueprintType)
struct VELAUDIO_API FVELAudioStateGroupSettings
{
	GENERATED_BODY()

	FVELAudioStateGroupSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioStateGroupSettings")
	EVELAudioStateGroup Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioStateGroupSettings")
	FString WwiseType;
};
