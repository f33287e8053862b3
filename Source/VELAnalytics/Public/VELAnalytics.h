#pragma once

#include "CoreMinimal.h"
#include "KILNAnalytics.h"
#include "VELAnalytics.generated.h"

// The game's own analytics class.
UCLASS(Blueprintable)
class UVELAnalytics : public UKILNAnalytics
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UVELAnalytics();
};
