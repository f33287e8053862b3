#pragma once

#include "CoreMinimal.h"
#include "EOriginWidgetState.generated.h"

// The screen a player reached the current one from.
UENUM(BlueprintType)
enum class EOriginWidgetState : uint8
{
	None,
	CurrencyPurchase,
	Store,
	Archives,
	Gameplay,
	MilestonePoints,
	Challenges,
};
