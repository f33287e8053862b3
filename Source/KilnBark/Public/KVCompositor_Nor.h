#pragma once

#include "CoreMinimal.h"
#include "KVCompositor_Or.h"
#include "KVCompositor_Nor.generated.h"

// The negation of an Or: holds when no child entry holds.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVCompositor_Nor : public UKVCompositor_Or
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVCompositor_Nor();
	KILNBARK_API ~UKVCompositor_Nor() override = default;
};
