#pragma once

#include "CoreMinimal.h"
#include "KilnBarkNode.h"
#include "KVTask.generated.h"

// A node that states an action.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKVTask : public UKilnBarkNode
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask();
	KILNBARK_API ~UKVTask() override = default;
};
