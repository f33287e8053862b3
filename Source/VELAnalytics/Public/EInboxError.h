/*
 * Names the step at which an inbox operation failed, separating failures to load the read status
 * from failures to update it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EInboxError.generated.h"

// What failed in the inbox.
UENUM(BlueprintType)
enum class EInboxError : uint8
{
	// This is value 0 and there is no None entry, so a zeroed field reads as a load failure.
	FailedToLoad UMETA(Name = "EInboxError::FailedToLoad"),
	FailedToParseBody UMETA(Name = "EInboxError::FailedToParseBody"),
	FailedToLoadReadStatus UMETA(Name = "EInboxError::FailedToLoadReadStatus"),
	FailedToUpdateReadStatus UMETA(Name = "EInboxError::FailedToUpdateReadStatus"),
	FailedToClaim UMETA(Name = "EInboxError::FailedToClaim"),
};
