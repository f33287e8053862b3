#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "AmbienceBoxComponent.generated.h"

// A box that marks a volume of ambience audio.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELAUDIO_API UAmbienceBoxComponent : public UBoxComponent
{
	GENERATED_BODY()

public:
	UAmbienceBoxComponent();
};
