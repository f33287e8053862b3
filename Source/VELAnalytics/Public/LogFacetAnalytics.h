#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "LogFacetAnalytics.generated.h"

// Records one log text of the player-identity service.
USTRUCT(BlueprintType)
struct FLogFacetAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LogFacetAnalytics")
	FString LogFacet;
};
