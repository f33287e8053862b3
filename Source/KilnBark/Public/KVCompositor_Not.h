#pragma once

#include "CoreMinimal.h"
#include "KVCompositor_And.h"
#include "KVCompositor_Not.generated.h"

// The negation of an And: holds when not every child entry holds.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVCompositor_Not : public UKVCompositor_And
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVCompositor_Not();
	KILNBARK_API ~UKVCompositor_Not() override = default;
};
