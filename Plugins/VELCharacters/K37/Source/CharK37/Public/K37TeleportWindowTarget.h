#pragma once

#include "CoreMinimal.h"
#include "TargetableComponent.h"
#include "K37TeleportWindowTarget.generated.h"

// Makes a window a target of the bat's teleport.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37TeleportWindowTarget : public UTargetableComponent
{
	GENERATED_BODY()
};
