/*
 * Describes a request and its response in a single record: URL, verb and length on one side, code,
 * length and cache status on the other, with the elapsed time. It can therefore be complete only
 * once the response has arrived or the request has failed.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BucketCommandAnalytics.generated.h"

// Records one web request of a bucket command.
USTRUCT(BlueprintType)
struct FBucketCommandAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	int32 RequestContentLength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	FString ContentType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	float ElapsedTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	FString Status;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	FString URL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	FString Verb;

	// Kept apart from RequestContentLength because the two bodies differ in size: a GET may send 0
	// bytes and receive 500.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	int32 ResponseContentLength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	int32 ResponseCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	bool Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandAnalytics")
	FString CacheStatus;
};
