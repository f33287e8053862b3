#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "AkComponent.generated.h"

// Places a sound emitter of the audio middleware in the world, where its owner is.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class AKAUDIO_API UAkComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UAkComponent();
};
