#pragma once

#include "CoreMinimal.h"
#include "EKilnDataBackendSubsystemState.generated.h"

// Where the back end stands with data patches.
UENUM(BlueprintType)
enum class EKilnDataBackendSubsystemState : uint8
{
	NotReady,
	Idle,
	DownloadingDataPatch,
	LoadingDataPatch,
};
