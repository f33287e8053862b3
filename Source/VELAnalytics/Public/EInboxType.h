/*
 * Tells the news inbox from the message inbox in one byte.
 */
#pragma once

#include "CoreMinimal.h"
#include "EInboxType.generated.h"

// Which inbox.
UENUM(BlueprintType)
enum class EInboxType : uint8
{
	News UMETA(Name = "EInboxType::News"),
	Message UMETA(Name = "EInboxType::Message"),
};
