/*
 * Describes a failed request by its URL, verb and response code, with flags that tell the kinds of
 * failure apart. The flags are separate booleans rather than one enum, so the struct allows
 * several to be set at once.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BucketCommandErrorAnalytics.generated.h"

// Records a failed web request of a bucket command.
USTRUCT(BlueprintType)
struct FBucketCommandErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	FString URL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	FString Verb;

	// An integer has no natural way to say that no response came, so read it together with
	// InvalidResponse.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	int32 ResponseCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	bool InvalidRequest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	bool InvalidResponse;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	bool DecryptionFailure;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	bool BadResponse;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BucketCommandErrorAnalytics")
	bool ContentModifiedError;
};
