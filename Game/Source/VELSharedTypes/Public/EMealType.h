#pragma once

#include "CoreMinimal.h"
#include "EMealType.generated.h"

// The kind of an event meal.
UENUM(BlueprintType)
enum class EMealType : uint8
{
	None,
	Small,
	Large,
};
