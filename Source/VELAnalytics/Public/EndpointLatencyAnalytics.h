#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EndpointLatencyData.h"
#include "EndpointLatencyAnalytics.generated.h"

// Latencies measured to a list of endpoints, with the player's country.
USTRUCT(BlueprintType)
struct FEndpointLatencyAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndpointLatencyAnalytics")
	TArray<FEndpointLatencyData> Endpoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndpointLatencyAnalytics")
	FString Country;
};
