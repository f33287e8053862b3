#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FloatValueStrategy.generated.h"

// Yields a number; an owner holds one inline and content picks the rule.
UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class VELSHAREDTYPES_API UFloatValueStrategy : public UObject
{
	GENERATED_BODY()
};
