#pragma once

#include "CoreMinimal.h"
// Under the condition that the build always defines and HeaderTool reads as false:
// the include still counts as the compiler's.
#if CPP
#include "HashedProbeKey.h"
#endif
#include "ConditionalIncludeProbe.generated.h"

USTRUCT()
struct HEADERTOOLFIXTURES_API FConditionalIncludeProbe
{
	GENERATED_BODY()

	UPROPERTY()
	FHashedProbeKey Key;
};
