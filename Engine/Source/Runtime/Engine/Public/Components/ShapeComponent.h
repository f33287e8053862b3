#pragma once

#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A simple collision shape; it draws only as an outline in the editor.
UCLASS(Abstract, HideCategories = (Object, LOD, Lighting, TextureStreaming, Activation, "Components|Activation", Trigger))
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
