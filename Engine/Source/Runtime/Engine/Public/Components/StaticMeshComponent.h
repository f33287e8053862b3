/*
 * Turns the abstract mesh component into a concrete, Blueprint-spawnable one, which the spline
 * mesh component extends.
 */
#pragma once

#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

// Draws one static mesh.
UCLASS(EditInlineNew, Blueprintable, HideCategories = (Object, Activation, "Components|Activation"), meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()
};
