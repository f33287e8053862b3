#pragma once

#include "CoreMinimal.h"
#include "EquippedItemData.generated.h"

// One item a player has equipped, as the display shows it.
USTRUCT(BlueprintType)
struct VELMORA_API FEquippedItemData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EquippedItemData")
	FName ItemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EquippedItemData")
	int32 Count = 0;
};
