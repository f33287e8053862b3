#pragma once

#include "CoreMinimal.h"
#include "AkResult.h"
#include "UObject/Object.h"
#include "OnAkBankCallback.generated.h"

// Called once a sound bank has loaded or unloaded, with the outcome.
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnAkBankCallback, EAkResult, Result);
