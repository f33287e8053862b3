/*
 * Declares a box collision component that takes its behaviour from UShapeComponent and differs in
 * its class settings.
 */
#pragma once

#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

// A box-shaped collision volume.
UCLASS(EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming), meta = (BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()
};
