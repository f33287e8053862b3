/*
 * Adds no property to its base, so the entries it combines are the inherited Nodes.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVCompositor.h"
#include "KVCompositor_And.generated.h"

// Holds when every child entry holds.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVCompositor_And : public UKVCompositor
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVCompositor_And();
	KILNBARK_API ~UKVCompositor_And() override = default;
};
