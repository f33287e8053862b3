/*
 * Constructs the cloning components; the cloned mesh component starts with both of its lookup maps
 * empty, so no clone is linked yet.
 */
#include "ClonedMeshComponent.h"
#include "ClonedMeshComponentTranslucentOutline.h"
#include "MeshCloningFactory.h"

UMeshCloningFactory::UMeshCloningFactory() {}

UClonedMeshComponent::UClonedMeshComponent()
{
	_originalToClone = TMap<USceneComponent*, UMeshComponent*>();
	_cloneToOriginal = TMap<UMeshComponent*, USceneComponent*>();
}

UClonedMeshComponentTranslucentOutline::UClonedMeshComponentTranslucentOutline() {}
