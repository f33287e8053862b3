#include "SkeletalMeshAuraCloneComponent.h"
#include "SplineMeshAuraCloneComponent.h"
#include "StaticMeshAuraCloneComponent.h"

USkeletalMeshAuraCloneComponent::USkeletalMeshAuraCloneComponent() : Super(FObjectInitializer::Get())
{
}

UMaterialInterface* USkeletalMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void USkeletalMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial)
{
}

UStaticMeshAuraCloneComponent::UStaticMeshAuraCloneComponent() : Super(FObjectInitializer::Get())
{
}

UMaterialInterface* UStaticMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void UStaticMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial)
{
}

USplineMeshAuraCloneComponent::USplineMeshAuraCloneComponent() : Super(FObjectInitializer::Get())
{
}

UMaterialInterface* USplineMeshAuraCloneComponent::GetAuraMaterial() const
{
	return nullptr;
}

void USplineMeshAuraCloneComponent::SetAuraMaterial(UMaterialInterface* NewAuraMaterial)
{
}
