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
// their keys const, cannot call it. Written through a macro, which HeaderTool
// does not expand: only the compiler sees the declaration.
#define NONCONSTHASH_DECLARE_HASH(Type) \
	inline uint32 GetTypeHash(Type& Key) \
	{ \
		return uint32(Key.Id); \
	}

NONCONSTHASH_DECLARE_HASH(FNonConstHashKey)
