#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MVVMEventField.generated.h"

// A view-model field that carries no value: announcing it tells the bound widgets
// that an event happened.
USTRUCT(BlueprintType)
struct MODELVIEWVIEWMODEL_API FMVVMEventField
{
	GENERATED_BODY()
};
