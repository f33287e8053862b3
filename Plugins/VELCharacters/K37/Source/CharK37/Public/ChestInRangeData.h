/*
 * Wraps an array of searchable actors in a reflected struct, since Unreal's reflected containers
 * cannot nest a bare array directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "ChestInRangeData.generated.h"

class ASearchable;

// The chests in range of one player.
USTRUCT(BlueprintType)
struct FChestInRangeData
{
	GENERATED_BODY()

	CHARK37_API FChestInRangeData();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "ChestInRangeData")
	TArray<ASearchable*> _chestInRange;
};
