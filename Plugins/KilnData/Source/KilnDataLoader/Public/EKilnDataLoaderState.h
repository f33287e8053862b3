#pragma once

#include "CoreMinimal.h"
#include "EKilnDataLoaderState.generated.h"

// Where the loader stands with the game data.
UENUM(BlueprintType)
enum class EKilnDataLoaderState : uint8
{
	NotReady,
	DataUnloaded,
	LoadingData,
	DataLoaded,
};
