#pragma once

#include "CoreMinimal.h"
#include "ENewsAndMessagesSectionType.generated.h"

// The kind of a section of a news or message body, authored or received.
UENUM(BlueprintType)
enum class ENewsAndMessagesSectionType : uint8
{
	None = 0,
	Header = 1,
	Text = 2,
	Image = 3,
	QRCode = 4,
	ItemShowcase = 5,
};
