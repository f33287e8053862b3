#pragma once

#include "CoreMinimal.h"
#include "Subsystems/EngineSubsystem.h"
#include "VELAudioSubsystem.generated.h"

class UAudioEventMapper;
class USoundBankLoader;
class UWwiseConnector;

// The game's audio for the engine's lifetime: its event mapper, sound-bank loader and
// Wwise connector, made with it as its default subobjects.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API UVELAudioSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UVELAudioSubsystem();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELAudioSubsystem", meta = (AllowPrivateAccess = "TRUE"))
	UAudioEventMapper* _audioEventMapper;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELAudioSubsystem", meta = (AllowPrivateAccess = "TRUE"))
	USoundBankLoader* _soundBankLoader;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELAudioSubsystem", meta = (AllowPrivateAccess = "TRUE"))
	UWwiseConnector* _wwiseConnector;
};
