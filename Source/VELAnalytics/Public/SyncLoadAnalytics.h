/*
 * Event record for one blocking asset load: the asset and its time in milliseconds, with device
 * profile, build, map and game flow as context for comparing loads.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SyncLoadAnalytics.generated.h"

// Records one synchronous asset load.
USTRUCT(BlueprintType)
struct FSyncLoadAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	FString AssetName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	float LoadTimeMilliseconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	FString DeviceProfileName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	FString BuildConfiguration;

	// An integer, while the inherited Changelist is a string; the two are separate fields, and
	// setting one leaves the other untouched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	int32 ChangelistNumber;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SyncLoadAnalytics")
	FString GameFlowContext;
};
