/*
 * Holds one authored section. It has room for the content of every kind of section at once; Type
 * names the kind, and there are no presence flags to say which members were filled in.
 */
#pragma once

#include "CoreMinimal.h"
#include "ENewsAndMessagesSectionType.h"
#include "NewsAndMessagesShowcasedItem.h"
#include "UObject/SoftObjectPtr.h"
#include "NewsAndMessagesSection.generated.h"

// One section of an authored body.
USTRUCT(BlueprintType)
struct FNewsAndMessagesSection
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesSection();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	ENewsAndMessagesSectionType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	FString QRCodeUri;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	bool QRCodeIsApprovedOnSwitch;

	// A soft path names the asset without loading it or keeping it in memory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	FSoftObjectPath Image;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesSection")
	TArray<FNewsAndMessagesShowcasedItem> ShowcasedItems;
};
