/*
 * Declares the abstract base of the Bool, Number, Random and String decorators, adding no property
 * to the node root.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnBarkNode.h"
#include "KVDecorator.generated.h"

// A node that states a test.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKVDecorator : public UKilnBarkNode
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVDecorator();
	KILNBARK_API ~UKVDecorator() override = default;
};
