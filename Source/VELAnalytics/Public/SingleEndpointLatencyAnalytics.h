/*
 * Event record that embeds one endpoint's latency entry by value and adds a country string, so a
 * single measurement can be read by itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EndpointLatencyData.h"
#include "SingleEndpointLatencyAnalytics.generated.h"

// The latency measured to one endpoint, with the player's country.
USTRUCT(BlueprintType)
struct FSingleEndpointLatencyAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SingleEndpointLatencyAnalytics")
	FEndpointLatencyData Endpoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SingleEndpointLatencyAnalytics")
	FString Country;
};
