#pragma once

#include "Components/SceneComponent.h"
#include "ReflectionCaptureComponent.generated.h"

// Where a reflection capture takes its image from.
UENUM(BlueprintType)
enum class EReflectionSourceType : uint8
{
	CapturedScene,
	SpecifiedCubemap,
};

// The base of the components that capture the scene around them for reflections.
UCLASS(Abstract)
class ENGINE_API UReflectionCaptureComponent : public USceneComponent
{
	GENERATED_BODY()
};
