#pragma once

#include "CoreMinimal.h"
#include "KilnBarkNodeTemplate.generated.h"

// An entry for a child node (a compositor's Nodes, a branch's three entries). It holds
// nothing: a saved entry records only that it is there.
USTRUCT(BlueprintType)
struct FKilnBarkNodeTemplate
{
	GENERATED_BODY()

	KILNBARK_API FKilnBarkNodeTemplate();
};
