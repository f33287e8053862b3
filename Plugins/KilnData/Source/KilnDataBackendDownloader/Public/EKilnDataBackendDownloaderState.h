#pragma once

#include "CoreMinimal.h"
#include "EKilnDataBackendDownloaderState.generated.h"

// What the downloader waits for.
UENUM(BlueprintType)
enum class EKilnDataBackendDownloaderState : uint8
{
	Idle,
	WaitingForDataVersion,
	WaitingForDataPatch,
};
