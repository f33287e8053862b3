#pragma once

#include "CoreMinimal.h"
#include "TemplateHashedProbe.generated.h"

// Whatever has a probe identifier hashes by it, through one constrained template.
template <typename T>
concept CHasProbeId = requires(const T& Value) { Value.ProbeId; };

template <CHasProbeId T>
uint32 GetTypeHash(const T& Value)
{
	return uint32(Value.ProbeId) * 2246822519u + 3u;
}

USTRUCT()
struct HEADERTOOLFIXTURES_API FTemplateHashedProbe
{
	GENERATED_BODY()

	UPROPERTY()
	int32 ProbeId = 0;
};
