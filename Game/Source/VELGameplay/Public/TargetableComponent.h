#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "TargetableComponent.generated.h"

// A place that a killer's targeting can choose.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UTargetableComponent : public USceneComponent
{
	GENERATED_BODY()
};
