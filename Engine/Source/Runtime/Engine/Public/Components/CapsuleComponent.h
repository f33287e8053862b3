/*
 * Declares a capsule collision component that takes its behaviour from UShapeComponent and differs
 * in its class settings.
 */
#pragma once

#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

// A capsule-shaped collision volume.
UCLASS(EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming), meta = (BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()
};
