/*
 * Common base that puts build, client and environment identification into each derived event
 * record, itself standing on a base from another module. Its own fields are all strings,
 * Changelist included. A field added, removed or moved here changes the layout of every derived
 * record and must be matched in the test that lists these properties.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseSingleStructIndexAnalytics.h"
#include "UniquelyIdentifiedAnalytic.generated.h"

// Base of every analytics record: the build, client and environment that produced the event.
USTRUCT(BlueprintType)
struct FUniquelyIdentifiedAnalytic : public FBaseSingleStructIndexAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString Version;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString Branch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString Changelist;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString Configuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString FacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString ClientId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString Platform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString BackendEnv;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString DataContentVersion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UniquelyIdentifiedAnalytic")
	FString RunContext;
};
