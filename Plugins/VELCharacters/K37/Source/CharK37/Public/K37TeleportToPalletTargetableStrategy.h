#pragma once

#include "CoreMinimal.h"
#include "TargetableStrategy.h"
#include "K37TeleportToPalletTargetableStrategy.generated.h"

// Decides when a pallet can be teleported to.
UCLASS(Blueprintable, EditInlineNew)
class CHARK37_API UK37TeleportToPalletTargetableStrategy : public UTargetableStrategy
{
	GENERATED_BODY()
};
