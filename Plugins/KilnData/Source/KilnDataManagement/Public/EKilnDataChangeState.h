#pragma once

#include "CoreMinimal.h"
#include "EKilnDataChangeState.generated.h"

// What a requester is told about data that changed.
UENUM(BlueprintType)
enum class EKilnDataChangeState : uint8
{
	DataChangedAndReady,
	DataChangedButAcquirePending,
};
