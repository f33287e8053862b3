#pragma once

#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

// A scene component with geometry that renders, collides or simulates.
UCLASS(Abstract, HideCategories = (VirtualTexture), ShowCategories = (Trigger, PhysicsVolume))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
