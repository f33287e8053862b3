#pragma once

#include "CoreMinimal.h"
#include "EWalletCurrencyFilter.generated.h"

// The group of currencies a wallet shows.
UENUM(BlueprintType)
enum class EWalletCurrencyFilter : uint8
{
	All,
	Premium,
	Earned,
};
