/*
 * A static mesh component that Blueprints can spawn and extend, with no properties or functions of
 * its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "AudioCustomMeshComponent.generated.h"

// A static mesh that audio uses.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELAUDIO_API UAudioCustomMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	UAudioCustomMeshComponent();
};
