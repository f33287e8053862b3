/*
 * Declares an engine subsystem, of which one instance lives as long as the engine, so whatever it
 * holds is shared by all worlds. Variants and overlays are both addressed by gameplay tags.
 */
#pragma once

#include "CoreMinimal.h"
#include "EMaterialOverrideParameterCopyType.h"
#include "GameplayTagContainer.h"
#include "Subsystems/EngineSubsystem.h"
#include "UObject/SoftObjectPtr.h"
#include "MaterialOverrideSubsystem.generated.h"

class UMaterialInterface;
class UMaterialOverlayData;
class UMeshComponent;

// Swaps the materials of a mesh for the variants named by a tag, and adds and
// removes overlay materials by overlay tag.
UCLASS(Blueprintable, BlueprintType)
class GFXTOOLKIT_API UMaterialOverrideSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	UMaterialOverrideSubsystem();

	// Soft pointers carry asset paths, so a pair can be named without loading either material.
	UFUNCTION(BlueprintCallable)
	void AddNewVariantPairToLibrary(
		FGameplayTag variantName, TSoftObjectPtr<UMaterialInterface> src, TSoftObjectPtr<UMaterialInterface> dst);

	UFUNCTION(BlueprintCallable)
	void RemoveMaterialVariantOverride(UMeshComponent* mesh, FGameplayTag variantName);

	UFUNCTION(BlueprintCallable)
	void RemoveOverlayMaterial(UMeshComponent* mesh, FGameplayTag overlayName);

	UFUNCTION(BlueprintCallable)
	void RemoveVariantsWithNameFromLibrary(FGameplayTag variantName);

	UFUNCTION(BlueprintCallable)
	void SetOverlayMaterial(UMeshComponent* mesh, const UMaterialOverlayData* overlay);

	UFUNCTION(BlueprintCallable)
	bool SetOverrideMaterials(UMeshComponent* mesh, FGameplayTag variantName);

	// Has its own name because a UFUNCTION cannot be overloaded. It adds the choice of physical
	// material and of the parameters to carry over, from ChildOverrideOnly to NoOverride.
	UFUNCTION(BlueprintCallable)
	bool SetOverrideMaterialsAdvanced(
		UMeshComponent* mesh, FGameplayTag variantName, bool bCopyPhysicalMaterial, EMaterialOverrideParameterCopyType parameterCopyType);
};
