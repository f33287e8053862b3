#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnConsentEnteredDelegate.generated.h"

// Announces that the consent screen was entered.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnConsentEnteredDelegate);
