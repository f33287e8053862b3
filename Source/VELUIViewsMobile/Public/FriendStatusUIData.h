/*
 * Pairs a friend status with the icon and text that present it, as one row type for a data table.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "EMarlowFriendUIStatus.h"
#include "UObject/SoftObjectPtr.h"
#include "FriendStatusUIData.generated.h"

class UTexture2D;

// A data-table row that gives one friend status its icon and text.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FFriendStatusUIData : public FVELTableRowBase
{
	GENERATED_BODY()

	FFriendStatusUIData();

	// The table itself keys its rows by name, not by this field, so nothing in the row type stops
	// two rows from naming the same status.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FriendStatusUIData")
	EMarlowFriendUIStatus FriendStatus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FriendStatusUIData")
	TSoftObjectPtr<UTexture2D> StatusIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FriendStatusUIData")
	FText StatusText;
};
