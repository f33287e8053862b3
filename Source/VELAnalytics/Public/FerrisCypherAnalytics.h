/*
 * Logs one try at entering a code: what was entered, what was expected, how the request ended and
 * what happened with the charm. The outcome is spread over several fields, so a failed try, a
 * timeout and a charm that was already owned can be told apart.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "FerrisCypherAnalytics.generated.h"

// One attempt at the Ferris code-entry feature.
USTRUCT(BlueprintType)
struct FFerrisCypherAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	FString EnteredSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	FString ExpectedSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	int32 TimeoutThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	bool Success;

	// Separate from Success, because an HTTP status describes the request: a 200 does not by
	// itself say that the sequence was right.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	int32 HttpResultCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	bool Timeout;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	bool CharmGranted;

	// Can explain a try that succeeded while CharmGranted is false.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	bool CharmAlreadyOwned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FerrisCypherAnalytics")
	int32 ValidCharacterSelcted;
};
