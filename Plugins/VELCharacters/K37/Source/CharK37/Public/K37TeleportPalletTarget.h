#pragma once

#include "CoreMinimal.h"
#include "TargetableComponent.h"
#include "K37TeleportPalletTarget.generated.h"

// Makes a pallet a target of the bat's teleport.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37TeleportPalletTarget : public UTargetableComponent
{
	GENERATED_BODY()
};
