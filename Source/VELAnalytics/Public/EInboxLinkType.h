#pragma once

#include "CoreMinimal.h"
#include "EInboxLinkType.generated.h"

// Where the link of an inbox message leads.
UENUM(BlueprintType)
enum class EInboxLinkType : uint8
{
	None UMETA(Name = "EInboxLinkType::None"),
	Internal UMETA(Name = "EInboxLinkType::Internal"),
	External UMETA(Name = "EInboxLinkType::External"),
};
