#pragma once

#include "CoreMinimal.h"
#include "NonConstHashKey.generated.h"

USTRUCT()
struct FNonConstHashKey
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id = 0;
};

// Takes the key by non-const reference: sets, maps and the registry, which hold
// their keys const, cannot call it.
inline uint32 GetTypeHash(FNonConstHashKey& Key)
{
	return uint32(Key.Id);
}
