/*
 * Carries the state of a game instance as a plain message, without the FUniquelyIdentifiedAnalytic
 * base. InstanceId is not exposed to Blueprints, unlike the other fields.
 */
#pragma once

#include "CoreMinimal.h"
#include "ConcurrentGameInstanceMessage.generated.h"

// A message about a game instance running at the same time.
USTRUCT(BlueprintType)
struct FConcurrentGameInstanceMessage
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "ConcurrentGameInstanceMessage")
	FGuid InstanceId;

	// A 64-bit integer, not text like the archive timestamps, so messages can be compared by it
	// directly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ConcurrentGameInstanceMessage")
	int64 TimeStamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ConcurrentGameInstanceMessage")
	FString CurrentMap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ConcurrentGameInstanceMessage")
	bool ActiveMatch;
};
