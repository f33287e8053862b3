/*
 * Mirrors the skeletal aura clone for spline meshes. The two share no base that holds the
 * material, so a change to the accessors has to be made in both classes.
 */
#pragma once

#include "CoreMinimal.h"
#include "AuraCloneInterface.h"
#include "Components/SplineMeshComponent.h"
#include "SplineMeshAuraCloneComponent.generated.h"

class UMaterialInterface;

// The aura clone of a spline mesh.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API USplineMeshAuraCloneComponent : public USplineMeshComponent, public IAuraCloneInterface
{
	GENERATED_BODY()

public:
	USplineMeshAuraCloneComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UMaterialInterface* GetAuraMaterial() const;

	UFUNCTION(BlueprintCallable)
	void SetAuraMaterial(UMaterialInterface* NewAuraMaterial);

	// Transient, so the material is not saved and must be set again after a load.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SplineMeshAuraCloneComponent")
	UMaterialInterface* AuraMaterial;
};
