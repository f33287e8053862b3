/*
 * Common base of the capture spawners: it stores the settings of a capture and two transient lists
 * of what was spawned. The box and sphere components derive from it and add their own shape values
 * and previews. The setters are declared here once, so both variants inherit them.
 */
#pragma once

#include "Components/ReflectionCaptureComponent.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "VELReflectionCaptureSpawnerComponent.generated.h"

class AReflectionCapture;
class UTextureCube;

// Stands in a level for reflection captures: holds the settings they take and what it spawned.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UVELReflectionCaptureSpawnerComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UVELReflectionCaptureSpawnerComponent();

	UFUNCTION(BlueprintCallable)
	void SetBrightness(float brightnessNew);

	UFUNCTION(BlueprintCallable)
	void SetContributionFactor(float contributionFactorNew);

	UFUNCTION(BlueprintCallable)
	void SetIBLMultiplicator(float IBLMultiplicatorNew);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	EReflectionSourceType ReflectionSourceType;

	// Null by default, which goes with the default source type CapturedScene; the engine takes a
	// cubemap for the SpecifiedCubemap source type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	UTextureCube* Cubemap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	float SourceCubemapAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	float Brightness;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	float ContributionFactor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	float IBLMultiplicator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	bool bCanBeTinted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELReflectionCaptureSpawnerComponent")
	FVector CaptureOffset;

protected:
	// Plain references: actors are not subobjects of a component, so this list has no Instanced,
	// unlike the component list below.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELReflectionCaptureSpawnerComponent")
	TArray<AReflectionCapture*> SpawnedReflectionCaptures;

	// Instanced because components are subobjects; Transient because spawned captures are not
	// saved with the level.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "VELReflectionCaptureSpawnerComponent")
	TArray<UReflectionCaptureComponent*> SpawnedReflectionCaptureComponents;
};
