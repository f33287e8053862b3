#pragma once

#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

// A mesh deformed by a skeleton.
UCLASS(Abstract, HideCategories = (Object, Mobility))
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()
};
