/*
 * Pairs an endpoint id with its latency, as one element of the list in FEndpointLatencyAnalytics.
 */
#pragma once

#include "CoreMinimal.h"
#include "EndpointLatencyData.generated.h"

USTRUCT(BlueprintType)
struct FEndpointLatencyData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndpointLatencyData")
	FString Id;

	/* Blueprint does not support uint32, so this property is editable but has no Blueprint access;
	   adding BlueprintReadWrite would make Unreal's header tool reject it. */
	UPROPERTY(EditAnywhere, Category = "EndpointLatencyData")
	uint32 Latency;
};
