#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "Engine/EngineTypes.h"
#include "EVELAudioLanguage.h"
#include "UObject/SoftObjectPtr.h"
#include "VELAudioLanguageSetting.h"
#include "VELAudioStateGroupSettings.h"
#include "VELAudioSettings.generated.h"

// Project-wide audio settings: languages, state groups, audio asset directories, the
// naming of voice-over assets and texts, and where the SSOT audio subsystem lies.
// Its values are its constructor's: nothing of it is read from configuration.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API UVELAudioSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UVELAudioSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	EVELAudioLanguage DefaultLanguage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	TArray<FVELAudioLanguageSetting> Languages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	TArray<FVELAudioStateGroupSettings> StateGroups;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	TArray<FDirectoryPath> AssetDirectories;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	FString VOAssetNamePrefix;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	FString VOLocKeyPrefix;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELAudioSettings")
	FString VOLocNamespace;

	UPROPERTY(EditAnywhere, Category = "VELAudioSettings")
	FSoftObjectPath VELAudioSSOTSubsystemPath;
};
