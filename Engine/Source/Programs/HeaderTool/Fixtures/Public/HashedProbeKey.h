#pragma once

#include "CoreMinimal.h"
#include "HashedProbeKey.generated.h"

USTRUCT()
struct HEADERTOOLFIXTURES_API FHashedProbeKey
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id = 0;

	bool operator==(const FHashedProbeKey& Other) const { return Id == Other.Id; }
};

// Its hash, written after the body as an ordinary function: C++ and the registry both use it.
inline uint32 GetTypeHash(const FHashedProbeKey& Key)
{
	return uint32(Key.Id) * 2654435761u;
}
