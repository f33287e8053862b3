#pragma once

#include "CoreMinimal.h"
#include "EVELAudioLanguage.h"
#include "VELAudioLanguageSetting.generated.h"

// A language and its name on the Wwise side.
USTRUCT(BlueprintType)
struct VELAUDIO_API FVELAudioLanguageSetting
{
	GENERATED_BODY()

	FVELAudioLanguageSetting();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioLanguageSetting")
	EVELAudioLanguage Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioLanguageSetting")
	FString WwiseType;
};
