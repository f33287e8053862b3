#pragma once

#include "CoreMinimal.h"
#include "Subsystems/EngineSubsystem.h"
#include "KilnDataBackendDownloaderSubsystem.generated.h"

// Fetches the data of the game's data back end.
UCLASS(BlueprintType, Blueprintable)
class KILNDATABACKENDDOWNLOADER_API UKilnDataBackendDownloaderSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UKilnDataBackendDownloaderSubsystem();
};
