#pragma once

#include "CoreMinimal.h"
#include "KillerAttributes.generated.h"

// What the menus show of a killer's traits. The editor needs only the type.
USTRUCT(BlueprintType)
struct VELSHAREDTYPES_API FKillerAttributes
{
	GENERATED_BODY()

	FKillerAttributes();
};
