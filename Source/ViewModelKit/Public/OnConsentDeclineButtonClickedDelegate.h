#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnConsentDeclineButtonClickedDelegate.generated.h"

// Asks to decline what the consent screen shows.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnConsentDeclineButtonClickedDelegate);
