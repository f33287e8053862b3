/*
 * Holds an authored body as an ordered list of sections, editable in the editor and saved with
 * content.
 */
#pragma once

#include "CoreMinimal.h"
#include "NewsAndMessagesSection.h"
#include "NewsAndMessagesBodyData.generated.h"

// An authored news or message body.
USTRUCT(BlueprintType)
struct FNewsAndMessagesBodyData
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesBodyData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesBodyData")
	TArray<FNewsAndMessagesSection> Sections;
};
