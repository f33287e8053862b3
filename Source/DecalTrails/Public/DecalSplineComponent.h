/*
 * Carries the settings of a decal trail, the list of its decal components, and two helper objects:
 * a distance fade component and a metadata object with normal and width curves. Twelve look
 * settings exist twice, here with an Override suffix and in UDecalSplinePresetDataAsset without
 * it. A setting added to or removed from one side therefore has a twin to consider on the other.
 * The tests pin the property order, flags and defaults declared here, so a change to a declaration
 * needs a matching change there.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SplineComponent.h"
#include "DecalSplineCurveDefaults.h"
#include "DecalSplineComponent.generated.h"

class UDecalComponent;
class UDecalDistanceFadeComponent;
class UDecalSplineMetadata;
class UDecalSplinePresetDataAsset;
class UMaterialInterface;

// A spline along which a trail of decals is laid, with the look taken from a
// preset or from the override values here.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class DECALTRAILS_API UDecalSplineComponent : public USplineComponent
{
	GENERATED_BODY()

public:
	UDecalSplineComponent();

	// The two vectors travel by const reference, which reflection records as const reference
	// inputs, not as results for the caller.
	UFUNCTION(BlueprintCallable)
	void AddDecalSplinePoint(const FVector& Position, const ESplineCoordinateSpace::Type CoordinateSpace, const bool bUpdateSpline,
		const FVector& InNormalVector, const float InTrailWidth);

	UFUNCTION(BlueprintCallable)
	void CreateDecalTrail();

	UFUNCTION(BlueprintCallable)
	void DeleteDecalTrail();

	UFUNCTION(BlueprintCallable)
	void RebuildDecalTrail();

	// Null is an accepted argument: the tests pass a preset and then null, and expect DecalPreset
	// to read null after both.
	UFUNCTION(BlueprintCallable)
	void SetDecalPreset(UDecalSplinePresetDataAsset* NewDecalPreset);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	FDecalSplineCurveDefaults DecalSplineCurveDefaults;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	UMaterialInterface* DecalMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	UDecalSplinePresetDataAsset* DecalPreset;

	// Instanced makes this an inline-edited object owned by the spline, so two splines don't share
	// one fade distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "DecalSplineComponent")
	UDecalDistanceFadeComponent* DecalDistanceFade;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	bool bParameterOverrideEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float TrailStretchOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float TrailWidthOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float TrailTextureOffsetOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float FadeInSpeedOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float FadeOutSpeedOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float NoiseMaskStrengthOverride;

	// Starts at 0.5, while the preset's Roughness starts at 0.2; the other paired settings start
	// out equal.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float RoughnessOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	bool bColourTintEnabledOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	FLinearColor ColourTintOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float ColourBrightnessOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	int32 SortOrderOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	bool bProjectDecalAlongZAxisOverride;

	// Has no twin in the preset; it starts at 20.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent")
	float DecalMargin;

private:
	// Transient, so a saved spline doesn't bring its list of decals back on load.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Instanced, Transient, Category = "DecalSplineComponent", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UDecalComponent*> Decals;

	// Not marked Instanced, unlike DecalDistanceFade, though each spline still gets its own object
	// as a default subobject. AllowPrivateAccess is needed because the header tool rejects a
	// private BlueprintReadWrite property without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalSplineComponent", meta = (AllowPrivateAccess = "TRUE"))
	UDecalSplineMetadata* DecalSplineMetadata;
};
