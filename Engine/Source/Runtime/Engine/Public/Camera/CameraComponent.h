#pragma once

#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

// How a camera projects the scene onto the view.
UENUM(BlueprintType)
namespace ECameraProjectionMode
{
	enum Type : int
	{
		Perspective,
		Orthographic,
	};
}

// A point of view in the scene that a player's view can take.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
