/*
 * A structure with no GetTypeHash of its own, so the registry's hash of it stays 0.
 */
#pragma once

#include "CoreMinimal.h"
#include "OwnNamesProbeValue.generated.h"

USTRUCT()
struct HEADERTOOLFIXTURES_API FOwnNamesProbeValue
{
	GENERATED_BODY()

	UPROPERTY()
	float Value;
};
