/*
 * Holds one authored item as a type, a separate identifier for each kind and an amount. Changing
 * Type clears none of the identifiers, so one that no longer applies can keep its old value and
 * should be ignored.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECurrencyType.h"
#include "ENewsAndMessagesShowcasedItemType.h"
#include "NewsAndMessagesShowcasedItem.generated.h"

// An item that an authored section shows; Type says which identifier applies.
USTRUCT(BlueprintType)
struct FNewsAndMessagesShowcasedItem
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesShowcasedItem();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	ENewsAndMessagesShowcasedItemType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	FString CharacterId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	FString CustomizationId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	FString OutfitId;

	// An enum value, unlike the other identifiers, which are strings.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	ECurrencyType CurrencyId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewsAndMessagesShowcasedItem")
	int32 Amount;
};
