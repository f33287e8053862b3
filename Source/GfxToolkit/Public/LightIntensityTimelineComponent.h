/*
 * Declares an actor component that joins one float curve to a list of lights and a list of
 * material helpers, each entry with a multiplier of its own. The curve and the length settings are
 * saved with the component, whereas both lists are transient and have to be filled at run time.
 * The callable methods are cosmetic, so Blueprint calls to them do not run on a dedicated server.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "Components/LightComponent.h"
#include "CoreMinimal.h"
#include "LightMaterialUpdate.h"
#include "LightUpdate.h"
#include "OnLightTimelineFinished.h"
#include "LightIntensityTimelineComponent.generated.h"

class UCurveFloat;
class UMaterialHelper;

// Drives the intensity of lights and of a material parameter along a float curve.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API ULightIntensityTimelineComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	ULightIntensityTimelineComponent();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void AddLight(ULightComponent* light, float multiplier);

	// Needs a parameter name besides the target, since a material helper can have many scalar
	// parameters, while a light has one intensity.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void AddMaterialHelper(UMaterialHelper* matHelper, FName propName, float multiplier);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void DeactivateTick();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void RegisterForTick();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void Reset();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void SetLightCurve(UCurveFloat* lightcurve);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void SetLightToMaxValue();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void SetMaxLength(float newMaxValue);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void SetMinLength(float newMinValue);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	void SetRandomizeLength(bool isRandom);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "LightIntensityTimelineComponent")
	TArray<FLightUpdate> lights;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "LightIntensityTimelineComponent")
	TArray<FLightMaterialUpdate> materialHelpers;

	// A curve is an object that several components can refer to, so editing its keys affects each
	// of them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	UCurveFloat* intensityCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	bool randomizeStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	bool randomizeLength;

	// The range sits in two fields that are written one at a time. Raising 1 to 2 up to 5 to 8
	// with the minimum first leaves 5 to 2 in between, so write the maximum first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	float minLength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	float maxLength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	bool normalizeCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	bool startTicking;

	// An intensity means nothing without its unit: for a source that shines equally in all
	// directions, 1 candela equals about 12.6 lumens.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightIntensityTimelineComponent")
	ELightUnits inputLightUnit;

	// The event has no parameters, so a handler bound to several timelines cannot tell which one
	// finished.
	UPROPERTY(BlueprintAssignable, Category = "LightIntensityTimelineComponent")
	FOnLightTimelineFinished OnTimelineFinished;
};
