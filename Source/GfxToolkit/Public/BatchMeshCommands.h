/*
 * Declares a scene component through which Blueprints send one command to a whole list of meshes.
 * The groups are authored and saved with the component, while the mesh records and the group name
 * are transient and have to be filled again after a load. Derived components inherit both the
 * commands and the lists.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "GameplayTagContainer.h"
#include "MaterialHelperOriginalMeshState.h"
#include "MaterialNamedGroup.h"
#include "BatchMeshCommands.generated.h"

class UMaterialInterface;
class UMaterialOverlayData;
class UTexture;

// Applies one change to every target mesh at once: material swaps by group,
// material parameters, overlays, and visibility, shadow, decal, lighting-channel
// and custom-depth settings.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UBatchMeshCommands : public USceneComponent
{
	GENERATED_BODY()

public:
	UBatchMeshCommands();

	// The group is passed by value, so its name and its array of maps are copied for the call.
	UFUNCTION(BlueprintCallable)
	void AddGroup(const FMaterialNamedGroup group);

	UFUNCTION(BlueprintCallable)
	void BatchSetComponentTickEnabled(bool enabled);

	UFUNCTION(BlueprintCallable)
	void BatchSetSkipComponentAndChildrenTransformUpdate(bool skip);

	UFUNCTION(BlueprintCallable)
	void BatchSetVisibility(bool bNewVisibility, bool bPropagateToChildren);

	// As a non-const reference, outValue appears in Blueprints as an output pin beside the bool.
	// C++ callers should initialise their variable if they read it whatever the result.
	UFUNCTION(BlueprintCallable)
	bool CopyFirstScalarParameter(const FName parameterName, float& outValue);

	UFUNCTION(BlueprintCallable)
	void RemoveOverlay(FGameplayTag overlayName);

	UFUNCTION(BlueprintCallable)
	void ResetMaterials();

	UFUNCTION(BlueprintCallable)
	void SetAllToSameMaterial(UMaterialInterface* materialInterface);

	UFUNCTION(BlueprintCallable)
	void SetCastCinematicShadows(bool castCinematicShadows);

	// FLinearColor carries four channels, against the three of the FVector in SetVectorParameter,
	// so this is the call for a parameter whose alpha matters.
	UFUNCTION(BlueprintCallable)
	void SetColourParameter(const FName parameterName, const FLinearColor newValue);

	// The custom stencil buffer has 8 bits per pixel, so useful values run from 0 to 255, although
	// int32 admits more.
	UFUNCTION(BlueprintCallable)
	void SetCustomDepthStencilValue(int32 stencilValue);

	UFUNCTION(BlueprintCallable)
	void SetLightingChannelForAllMeshes(FLightingChannels lightingChannels);

	// Comparing FString values with == ignores case, so do not rely on group names that differ
	// only in case.
	UFUNCTION(BlueprintCallable)
	void SetMaterial(const FString& groupName);

	UFUNCTION(BlueprintCallable)
	void SetOverlay(const UMaterialOverlayData* overlayData);

	// The tag comes in addition to the parameter name because overlays are named by tag, and two
	// overlay materials may use the same parameter name.
	UFUNCTION(BlueprintCallable)
	void SetOverlayScalarParameter(FGameplayTag tag, const FName parameterName, const float newValue);

	UFUNCTION(BlueprintCallable)
	void SetOverlayTextureParameter(FGameplayTag tag, const FName parameterName, UTexture* newTexture);

	UFUNCTION(BlueprintCallable)
	void SetOverlayVectorParameter(FGameplayTag tag, const FName parameterName, const FVector& newValue);

	UFUNCTION(BlueprintCallable)
	void SetReceivesDecals(bool receivesDecals);

	UFUNCTION(BlueprintCallable)
	void SetRenderInCustomColourNoDepth(bool renderInCustomColour);

	UFUNCTION(BlueprintCallable)
	void SetRenderInCustomDepth(bool renderInCustomDepth);

	UFUNCTION(BlueprintCallable)
	void SetRenderInMainPass(bool inRenderInMainPass);

	UFUNCTION(BlueprintCallable)
	void SetScalarParameter(const FName parameterName, const float newValue);

	// Scalar material parameters are floats, which hold whole numbers exactly up to 16777216, so a
	// stencil value such as 255 arrives as 255.0 without rounding. The const reference keeps this
	// an input pin.
	UFUNCTION(BlueprintCallable)
	void SetStencilIntegerScalarParameter(const FName parameterName, const int32& newValue);

	UFUNCTION(BlueprintCallable)
	void SetTextureParameter(const FName parameterName, UTexture* newTexture);

	UFUNCTION(BlueprintCallable)
	void SetVectorParameter(const FName parameterName, const FVector& newValue);

	UFUNCTION(BlueprintCallable)
	void UpdateMaterials();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BatchMeshCommands")
	TArray<FMaterialNamedGroup> Groups;

	// Reflection reaches into each record, so the materials stored there stay referenced for the
	// garbage collector as long as the record is in this array.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BatchMeshCommands")
	TArray<FMaterialHelperOriginalMeshState> TargetMeshes;

private:
	// The header tool rejects a private BlueprintReadWrite property unless AllowPrivateAccess is
	// given.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BatchMeshCommands", meta = (AllowPrivateAccess = "TRUE"))
	FString _materialGroupName;
};
