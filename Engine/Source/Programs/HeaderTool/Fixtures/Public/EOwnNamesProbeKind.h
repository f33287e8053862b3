/*
 * A one-byte enumeration, First 0 and Second 1, which UOwnNamesProbe holds as a property.
 */
#pragma once

#include "CoreMinimal.h"
#include "EOwnNamesProbeKind.generated.h"

UENUM()
enum class EOwnNamesProbeKind : uint8
{
	First,
	Second,
};
