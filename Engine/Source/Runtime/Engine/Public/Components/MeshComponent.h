#pragma once

#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

// A primitive drawn from a mesh asset with material slots.
UCLASS(Abstract, HideCategories = (Trigger), ShowCategories = (VirtualTexture))
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
