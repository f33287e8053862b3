#pragma once

#include "CoreMinimal.h"
#include "EInboxError.generated.h"

// What failed in the inbox.
UENUM(BlueprintType)
enum class EInboxError : uint8
{
	FailedToLoad,
	FailedToParseBody,
	FailedToLoadReadStatus,
	FailedToUpdateReadStatus,
	FailedToClaim,
};
