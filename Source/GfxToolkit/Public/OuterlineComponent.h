/*
 * Declares a scene component that takes two authored materials and keeps, for each, a dynamic
 * instance and a skeletal mesh component. The authored pair is saved, while the four private
 * pointers are transient and exist for the running session.
 */
#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "OuterlineComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
class USkeletalMeshComponent;

// Outlines a skeletal mesh through a custom-depth clone and a translucent overlay clone.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UOuterlineComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UOuterlineComponent();

	UFUNCTION(BlueprintCallable)
	void SetIntensity(float intensity);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OuterlineComponent")
	UMaterialInterface* CloneCustomDepthMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OuterlineComponent")
	UMaterialInterface* CloneTranslucentMaterial;

private:
	// A dynamic instance holds its own parameter values, so changing them leaves the authored
	// material, and other meshes that use it, untouched.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "OuterlineComponent", meta = (AllowPrivateAccess = "TRUE"))
	UMaterialInstanceDynamic* _cloneCustomDepthMaterialDynamic;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "OuterlineComponent", meta = (AllowPrivateAccess = "TRUE"))
	UMaterialInstanceDynamic* _cloneTranslucentMaterialDynamic;

	// As a UPROPERTY the pointer keeps the component referenced for the garbage collector. It is
	// null until assigned, so test it before use.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "OuterlineComponent", meta = (AllowPrivateAccess = "TRUE"))
	USkeletalMeshComponent* _customDepthSkeletalMesh;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "OuterlineComponent", meta = (AllowPrivateAccess = "TRUE"))
	USkeletalMeshComponent* _overlaySkeletalMesh;
};
