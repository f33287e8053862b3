#pragma once

#include "CoreMinimal.h"
#include "TargetableStrategy.h"
#include "K40SecurityDoorTargetableStrategy.generated.h"

// Decides whether a K40 security door can be targeted.
UCLASS(Blueprintable, EditInlineNew)
class UK40SecurityDoorTargetableStrategy : public UTargetableStrategy
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorTargetableStrategy();
};
