#pragma once

#include "CoreMinimal.h"
#include "BaseAnalyticController.generated.h"

// Base of the structures that gather analytics during a match.
USTRUCT(BlueprintType)
struct FBaseAnalyticController
{
	GENERATED_BODY()
};
