#pragma once

#include "CoreMinimal.h"
#include "HashedProbeBase.generated.h"

// A base whose hash is a hidden friend: C++ finds it for every structure derived from it.
USTRUCT()
struct HEADERTOOLFIXTURES_API FHashedProbeBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id = 0;

	friend uint32 GetTypeHash(const FHashedProbeBase& Base) { return uint32(Base.Id) * 40503u + 1u; }
};
