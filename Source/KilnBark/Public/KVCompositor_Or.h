/*
 * Adds no property to its base. Nor derives from it, so a cast to this class also accepts a Nor.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVCompositor.h"
#include "KVCompositor_Or.generated.h"

// Holds when any child entry holds.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVCompositor_Or : public UKVCompositor
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVCompositor_Or();
	KILNBARK_API ~UKVCompositor_Or() override = default;
};
