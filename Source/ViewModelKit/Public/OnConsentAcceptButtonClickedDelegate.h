#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnConsentAcceptButtonClickedDelegate.generated.h"

// Asks to accept what the consent screen shows.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnConsentAcceptButtonClickedDelegate);
