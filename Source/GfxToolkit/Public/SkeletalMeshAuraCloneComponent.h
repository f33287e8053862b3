/*
 * Joins the skeletal mesh component with the aura clone marker and one transient material. The
 * interface has no functions, so code that sets the material needs this concrete class.
 */
#pragma once

#include "CoreMinimal.h"
#include "AuraCloneInterface.h"
#include "Components/SkeletalMeshComponent.h"
#include "SkeletalMeshAuraCloneComponent.generated.h"

class UMaterialInterface;

// The aura clone of a skeletal mesh.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API USkeletalMeshAuraCloneComponent : public USkeletalMeshComponent, public IAuraCloneInterface
{
	GENERATED_BODY()

public:
	USkeletalMeshAuraCloneComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UMaterialInterface* GetAuraMaterial() const;

	UFUNCTION(BlueprintCallable)
	void SetAuraMaterial(UMaterialInterface* NewAuraMaterial);

	// Blueprints can write this field directly, which bypasses SetAuraMaterial and any work done
	// there.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SkeletalMeshAuraCloneComponent")
	UMaterialInterface* AuraMaterial;
};
