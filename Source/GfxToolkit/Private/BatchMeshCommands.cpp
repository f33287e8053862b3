/*
 * Gives the material helper types their starting values and defines the batch mesh functions. The
 * data types begin with null materials, empty names and empty arrays, so an object is in a known
 * state before anything fills it in. The batch functions have empty bodies, except for the
 * parameter query, which reports that it found nothing. None of them keeps its arguments, so the
 * order of calls makes no difference.
 */
#include "BatchMeshCommands.h"
#include "MaterialHelper.h"
#include "MaterialHelperOriginalMeshState.h"
#include "MaterialHelperUnaffectedNiagaraComponent.h"
#include "MaterialHelperUnaffectedStaticMeshComponent.h"
#include "MaterialMap.h"
#include "MaterialNamedGroup.h"
#include "MaterialOverlayData.h"

// Both ends of the mapping start as null; a default-built entry names neither a source nor a
// replacement.
FMaterialMap::FMaterialMap() : SrcMaterial(nullptr), DstMaterial(nullptr) {}

FMaterialNamedGroup::FMaterialNamedGroup()
{
	GroupName = TEXT("");
}

// A new state records no materials and no link in either direction between a source mesh and its
// aura clone. Null in both links lets a reader tell a mesh without a clone from one that has been
// paired.
FMaterialHelperOriginalMeshState::FMaterialHelperOriginalMeshState()
{
	_originalMaterials = TArray<UMaterialInterface*>();
	_originalDynamicMaterials = TArray<UMaterialInterface*>();
	_sourceMeshOfAuraClone = nullptr;
	_auraCloneOfSourceMesh = nullptr;
}

UMaterialOverlayData::UMaterialOverlayData()
{
	// A default-constructed tag is empty and not valid, so an overlay can't be identified by it
	// until a real tag is assigned.
	overlayName = FGameplayTag();
	OverlayMaterialMaxDrawDistance = 0.0f;
}

UBatchMeshCommands::UBatchMeshCommands()
{
	_materialGroupName = TEXT("");
}

// The group is passed by value, so the function works on its own copy and the caller's group is
// unaffected.
void UBatchMeshCommands::AddGroup(const FMaterialNamedGroup group) {}

void UBatchMeshCommands::BatchSetComponentTickEnabled(bool enabled) {}

void UBatchMeshCommands::BatchSetSkipComponentAndChildrenTransformUpdate(bool skip) {}

void UBatchMeshCommands::BatchSetVisibility(bool bNewVisibility, bool bPropagateToChildren) {}

// Returns false and leaves outValue untouched: a variable that held 3.0 before the call still
// holds 3.0 after it. Callers should initialise the variable and check the result before relying
// on it.
bool UBatchMeshCommands::CopyFirstScalarParameter(const FName parameterName, float& outValue)
{
	return false;
}

void UBatchMeshCommands::RemoveOverlay(FGameplayTag overlayName) {}

void UBatchMeshCommands::ResetMaterials() {}

void UBatchMeshCommands::SetAllToSameMaterial(UMaterialInterface* materialInterface) {}

void UBatchMeshCommands::SetCastCinematicShadows(bool castCinematicShadows) {}

void UBatchMeshCommands::SetColourParameter(const FName parameterName, const FLinearColor newValue) {}

void UBatchMeshCommands::SetCustomDepthStencilValue(int32 stencilValue) {}

void UBatchMeshCommands::SetLightingChannelForAllMeshes(FLightingChannels lightingChannels) {}

void UBatchMeshCommands::SetMaterial(const FString& groupName) {}

// The overlay data is const, so it can't be changed through this pointer; one asset can be passed
// to several calls.
void UBatchMeshCommands::SetOverlay(const UMaterialOverlayData* overlayData) {}

// The tag selects an overlay and parameterName a parameter, so the overlay setters take two keys
// where SetScalarParameter takes one.
void UBatchMeshCommands::SetOverlayScalarParameter(FGameplayTag tag, const FName parameterName, const float newValue) {}

void UBatchMeshCommands::SetOverlayTextureParameter(FGameplayTag tag, const FName parameterName, UTexture* newTexture) {}

void UBatchMeshCommands::SetOverlayVectorParameter(FGameplayTag tag, const FName parameterName, const FVector& newValue) {}

void UBatchMeshCommands::SetReceivesDecals(bool receivesDecals) {}

void UBatchMeshCommands::SetRenderInCustomColourNoDepth(bool renderInCustomColour) {}

void UBatchMeshCommands::SetRenderInCustomDepth(bool renderInCustomDepth) {}

void UBatchMeshCommands::SetRenderInMainPass(bool inRenderInMainPass) {}

void UBatchMeshCommands::SetScalarParameter(const FName parameterName, const float newValue) {}

void UBatchMeshCommands::SetStencilIntegerScalarParameter(const FName parameterName, const int32& newValue) {}

void UBatchMeshCommands::SetTextureParameter(const FName parameterName, UTexture* newTexture) {}

void UBatchMeshCommands::SetVectorParameter(const FName parameterName, const FVector& newValue) {}

void UBatchMeshCommands::UpdateMaterials() {}

UMaterialHelper::UMaterialHelper() {}

void UMaterialHelper::RefreshMesh(UMeshComponent* mc) {}

void UMaterialHelper::RefreshMeshes() {}

// Takes any scene component, not only a mesh, unlike RefreshMesh above.
void UMaterialHelper::SetSceneComponentVisibility(
	USceneComponent* inSceneComponent, const bool newVisibility, const bool propagateToChildren)
{
}

UMaterialHelperUnaffectedNiagaraComponent::UMaterialHelperUnaffectedNiagaraComponent() {}

UMaterialHelperUnaffectedStaticMeshComponent::UMaterialHelperUnaffectedStaticMeshComponent() {}
