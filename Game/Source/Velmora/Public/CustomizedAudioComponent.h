#pragma once

#include "CoreMinimal.h"
#include "AkComponent.h"
#include "CustomizedAudioComponent.generated.h"

// Plays the sounds of a player's customised outfit.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UCustomizedAudioComponent : public UAkComponent
{
	GENERATED_BODY()

public:
	// The audio component's base takes no object initializer.
	UCustomizedAudioComponent();
};
