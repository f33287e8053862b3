#pragma once

#include "CoreMinimal.h"
#include "SerializablePlayerPerks.generated.h"

// Holds the player's perks as a map from perk name to an int32 value.
USTRUCT(BlueprintType)
struct FSerializablePlayerPerks
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SerializablePlayerPerks")
	TMap<FName, int32> Perks;
};
