#pragma once

#include "UObject/ObjectMacros.h"
#include "DataValidation.generated.h"

// The answer of a data validation.
UENUM()
enum class EDataValidationResult : uint8
{
	Invalid,
	Valid,
	NotValidated,
};
