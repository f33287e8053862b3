#pragma once

#include "CoreMinimal.h"
#include "BaseSingleStructIndexAnalytics.generated.h"

// Base of an analytics record that is sent on its own, as one structure.
USTRUCT(BlueprintType)
struct FBaseSingleStructIndexAnalytics
{
	GENERATED_BODY()

	// Where the record stands among those of its kind sent so far.
	UPROPERTY()
	int32 StructIndex;
};
