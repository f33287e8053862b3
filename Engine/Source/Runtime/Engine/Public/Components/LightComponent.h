#pragma once

#include "Components/SceneComponent.h"
#include "LightComponent.generated.h"

// The unit a light's intensity is given in.
UENUM(BlueprintType)
enum class ELightUnits : uint8
{
	Unitless,
	Candelas,
	Lumens,
	EV,
	Nits,
};

// The base of the components that light a scene.
UCLASS(Abstract)
class ENGINE_API ULightComponent : public USceneComponent
{
	GENERATED_BODY()
};
