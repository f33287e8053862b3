/*
 * Describes a dedicated-server session: its provider, its status and end reason, how to reach it
 * and which fleet it belongs to. Apart from the port, the fields are open text, so the struct does
 * not limit which statuses or providers can be recorded.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DedicatedServerStatusAnalytics.generated.h"

// The status of a dedicated-server session.
USTRUCT(BlueprintType)
struct FDedicatedServerStatusAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString DSSessionProvider;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString ServerStatus;

	// An id in GameLift's terms, held apart from MatchId, which links the session to the match
	// records.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString GameLiftSessionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString MatchId;

	// The struct does not tie this to ServerStatus, so the writer has to keep the two consistent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString SessionEndReason;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString FleetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString IpAddress;

	// An int32 because Blueprint has no unsigned 16-bit type; the port range of 0 to 65535 fits
	// easily.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	int32 Port;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString DnsName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString Region;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString FleetType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DedicatedServerStatusAnalytics")
	FString InstanceType;
};
