/*
 * Bundles three textures with the twelve look settings that UDecalSplineComponent repeats as its
 * Override fields. As a data asset it is held by reference, so changing a value changes it for
 * each spline that points to the same preset. EditInlineNew also lets a preset be created directly
 * inside a property that refers to it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "DecalSplinePresetDataAsset.generated.h"

class UTexture2D;

// The textures and look of a decal trail, shared by the splines that use it.
UCLASS(EditInlineNew, BlueprintType, Blueprintable)
class DECALTRAILS_API UDecalSplinePresetDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	UDecalSplinePresetDataAsset();

	// This and the other two textures start as null, so code that reads a new preset must cope
	// with missing textures.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	UTexture2D* BaseTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	UTexture2D* NormalTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	UTexture2D* NoiseTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	bool bColourTintEnabled;

	// Starts as transparent black, alpha included, with bColourTintEnabled off; set both when a
	// tint is wanted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	FLinearColor ColourTint;

	// The one paired setting whose default differs from the spline's: 0.2 here, 0.5 in
	// RoughnessOverride.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float Roughness;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float ColourBrightness;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float TrailStretch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float TrailWidth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float TrailTextureOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float FadeInSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float FadeOutSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	float NoiseMaskStrength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	int32 SortOrder;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplinePresetDataAsset")
	bool bProjectDecalAlongZAxis;
};
