/*
 * Implements the same small pair of aura material functions for skeletal, static and spline mesh
 * clones. The getters return null and the setters store nothing, so a material passed in can't be
 * read back.
 */
#include "SkeletalMeshAuraCloneComponent.h"
#include "SplineMeshAuraCloneComponent.h"
#include "StaticMeshAuraCloneComponent.h"

USkeletalMeshAuraCloneComponent::USkeletalMeshAuraCloneComponent() {}

// Returns null whatever was set before, so a caller must test the result before using it.
UMaterialInterface* USkeletalMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void USkeletalMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial) {}

UStaticMeshAuraCloneComponent::UStaticMeshAuraCloneComponent() {}

// Same contract as the skeletal mesh version: the result is null.
UMaterialInterface* UStaticMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void UStaticMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial) {}

USplineMeshAuraCloneComponent::USplineMeshAuraCloneComponent() {}

UMaterialInterface* USplineMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void USplineMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial) {}
