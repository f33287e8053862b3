/*
 * Reports which dynamic content was downloaded, in which version and how large the download was.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "KilnDynamicContentDownloadedAnalytics.generated.h"

// Records a download of dynamic content.
USTRUCT(BlueprintType)
struct FKilnDynamicContentDownloadedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentDownloadedAnalytics")
	FString ContentId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentDownloadedAnalytics")
	int32 VersionNumber;

	// Whole kilobytes, so 1.5 KB can't be held exactly; an int32 ends at 2,147,483,647, about 2
	// TB.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentDownloadedAnalytics")
	int32 KiloBytesDownloaded;
};
