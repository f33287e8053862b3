#pragma once

#include "CoreMinimal.h"
#include "TargetableStrategy.h"
#include "K37TeleportToVaultTargetableStrategy.generated.h"

// Decides when a vault can be teleported to.
UCLASS(Blueprintable, EditInlineNew)
class CHARK37_API UK37TeleportToVaultTargetableStrategy : public UTargetableStrategy
{
	GENERATED_BODY()
};
