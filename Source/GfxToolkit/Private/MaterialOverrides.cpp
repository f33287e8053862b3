/*
 * Defines the material override service, its async Blueprint action, its settings and the rows of
 * its variant tables. Requests for override materials answer with fixed results here: false from
 * both setters of the subsystem and null from the async factory, whatever the arguments. The table
 * row and the action each set up one member, an empty map and an empty delegate.
 */
#include "AsyncAction_OverrideMaterial.h"
#include "MaterialHelperVariantGroup.h"
#include "MaterialOverrideSettings.h"
#include "MaterialOverrideSubsystem.h"
#include "VariantPriority.h"

FMaterialHelperVariantGroup::FMaterialHelperVariantGroup()
{
	// A row starts with no pairs. A TMap holds one value per key, so within a row a source
	// material has at most one variant.
	VariantMaps = TMap<TSoftObjectPtr<UMaterialInterface>, TSoftObjectPtr<UMaterialInterface>>();
}

FVariantPriority::FVariantPriority() {}

UMaterialOverrideSubsystem::UMaterialOverrideSubsystem() {}

void UMaterialOverrideSubsystem::AddNewVariantPairToLibrary(
	FGameplayTag variantName, TSoftObjectPtr<UMaterialInterface> src, TSoftObjectPtr<UMaterialInterface> dst)
{
}

void UMaterialOverrideSubsystem::RemoveMaterialVariantOverride(UMeshComponent* mesh, FGameplayTag variantName) {}

void UMaterialOverrideSubsystem::RemoveOverlayMaterial(UMeshComponent* mesh, FGameplayTag overlayName) {}

void UMaterialOverrideSubsystem::RemoveVariantsWithNameFromLibrary(FGameplayTag variantName) {}

void UMaterialOverrideSubsystem::SetOverlayMaterial(UMeshComponent* mesh, const UMaterialOverlayData* overlay) {}

bool UMaterialOverrideSubsystem::SetOverrideMaterials(UMeshComponent* mesh, FGameplayTag variantName)
{
	return false;
}

bool UMaterialOverrideSubsystem::SetOverrideMaterialsAdvanced(
	UMeshComponent* mesh, FGameplayTag variantName, bool bCopyPhysicalMaterial, EMaterialOverrideParameterCopyType parameterCopyType)
{
	return false;
}

UMaterialOverrideSettings::UMaterialOverrideSettings() {}

UAsyncAction_OverrideMaterial::UAsyncAction_OverrideMaterial()
{
	// Runs before any caller can bind, so no handler is lost.
	Completed.Clear();
}

UAsyncAction_OverrideMaterial* UAsyncAction_OverrideMaterial::AsyncOverrideMaterial(
	UObject* WorldContextObject, UMeshComponent* Mesh, FGameplayTag Group, bool copyPhysicalMaterial)
{
	return nullptr;
}
