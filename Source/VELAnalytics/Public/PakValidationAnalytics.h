/*
 * Pins a content validation error to a file and to one chunk inside it, along with the hash that
 * was received for that chunk.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PakValidationAnalytics.generated.h"

// Records a validation error of a packaged content file.
USTRUCT(BlueprintType)
struct FPakValidationAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PakValidationAnalytics")
	FString ErrorType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PakValidationAnalytics")
	FString Filename;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PakValidationAnalytics")
	int32 ChunkIndex;

	// Has no Blueprint access because Blueprint does not support uint32; adding BlueprintReadWrite
	// would make the header tool reject the property.
	UPROPERTY(EditAnywhere, Category = "PakValidationAnalytics")
	uint32 ReceivedHash;
};
