/*
 * Gives the teleport a targeting type of its own and overrides nothing, so the search is the
 * base's.
 */
#pragma once

#include "CoreMinimal.h"
#include "TargetingComponent.h"
#include "K37TeleportTargetingComponent.generated.h"

// Finds the bat's teleport targets.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37TeleportTargetingComponent : public UTargetingComponent
{
	GENERATED_BODY()
};
