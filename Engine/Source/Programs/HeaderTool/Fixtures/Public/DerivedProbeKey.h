#pragma once

#include "CoreMinimal.h"
#include "HashedProbeBase.h"
#include "DerivedProbeKey.generated.h"

// No hash of its own: its base's is the one C++ calls, and so must the registry.
USTRUCT()
struct HEADERTOOLFIXTURES_API FDerivedProbeKey : public FHashedProbeBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Extra = 0;
};
