#pragma once

#include "CoreMinimal.h"
#include "SlateWrapperTypes.generated.h"

// Whether a widget is drawn, takes up room in its layout and receives the pointer.
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible,
	SelfHitTestInvisible,
};
