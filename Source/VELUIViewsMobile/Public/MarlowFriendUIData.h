#pragma once

#include "CoreMinimal.h"
#include "MarlowFriendUIData.generated.h"

// One friend's data as the friends widgets show it.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FMarlowFriendUIData
{
	GENERATED_BODY()
};
