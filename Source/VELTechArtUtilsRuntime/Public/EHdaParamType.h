#pragma once

#include "CoreMinimal.h"
#include "EHdaParamType.generated.h"

// Which value member of a digital-asset parameter is meant.
UENUM(BlueprintType)
enum class EHdaParamType : uint8
{
	Float = 0,
	Int = 1,
	Bool = 2,
	String = 3,
};
