#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnHighlightWidgetClicked.generated.h"

// Reports a click on a tutorial highlight with the onboarding step it belongs to.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHighlightWidgetClicked, FName, onBoardingID);
