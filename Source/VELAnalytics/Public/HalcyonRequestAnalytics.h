/*
 * Describes one request and how its attempts went, including whether another attempt follows.
 * Because it carries both an attempt count and a retry flag, several records may concern the same
 * request, so counting records is not the same as counting requests.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "HalcyonRequestAnalytics.generated.h"

// One request to the Halcyon back end.
USTRUCT(BlueprintType)
struct FHalcyonRequestAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	FString HalcyonUrl;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	FString Method;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	FString Route;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	FString Status;

	// Kept apart from ProviderError, so a failure can be traced to the response code or to the
	// provider's own error.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	int32 ResponseCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	int32 ProviderError;

	// Blueprint has no uint32 type, so this field is reflected and editable but not readable from
	// a graph.
	UPROPERTY(EditAnywhere, Category = "HalcyonRequestAnalytics")
	uint32 AttemptCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	bool Success;

	// Being able to retry and going on to do so are separate facts; a request may allow a retry
	// that is not made.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	bool CanRetry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	bool WillRetry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	FString Country;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	float AttemptElapsedTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	float TotalElapsedTime;

	// Stored beside the uncapped total, so limiting the value for statistics does not lose the
	// real one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HalcyonRequestAnalytics")
	float TotalElapsedTimeCapped;
};
