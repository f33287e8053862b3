#pragma once

#include "CoreMinimal.h"
#include "NewsAndMessagesImage.generated.h"

// A received image: where to fetch it, where a packaged copy lies, and which version it is.
USTRUCT(BlueprintType)
struct FNewsAndMessagesImage
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesImage();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesImage")
	FString Uri;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesImage")
	FString PackagedPath;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesImage")
	FString ContentVersion;
};
