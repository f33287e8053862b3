/*
 * Makes the abstract shape component concrete and spawnable from Blueprints; the draw-only sphere
 * derives from it.
 */
#pragma once

#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

// A sphere-shaped collision volume.
UCLASS(EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming), meta = (BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()
};
