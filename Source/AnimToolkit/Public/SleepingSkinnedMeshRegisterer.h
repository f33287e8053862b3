#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "SleepingSkinnedMeshRegisterer.generated.h"

// Registers its actor's skinned meshes for sleeping; it declares nothing of its own.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API USleepingSkinnedMeshRegisterer : public UActorComponent
{
	GENERATED_BODY()

public:
	USleepingSkinnedMeshRegisterer();
};
