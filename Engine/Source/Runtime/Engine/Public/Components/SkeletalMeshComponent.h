/*
 * Adds a concrete, Blueprint-spawnable class to the abstract skinned mesh component, declaring
 * nothing beyond the generated body.
 */
#pragma once

#include "Components/SkinnedMeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

// A skinned mesh that runs animation.
UCLASS(EditInlineNew, Blueprintable, HideCategories = (Object, "Mesh|SkeletalAsset"), meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()
};
