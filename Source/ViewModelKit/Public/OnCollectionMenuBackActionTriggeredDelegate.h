#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnCollectionMenuBackActionTriggeredDelegate.generated.h"

// Asks to leave the collection menu.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCollectionMenuBackActionTriggeredDelegate);
