/*
 * A static mesh component that carries one aura material and implements IAuraCloneInterface, so
 * that code can tell a clone by its interface.
 */
#pragma once

#include "CoreMinimal.h"
#include "AuraCloneInterface.h"
#include "Components/StaticMeshComponent.h"
#include "StaticMeshAuraCloneComponent.generated.h"

class UMaterialInterface;

// The aura clone of a static mesh.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UStaticMeshAuraCloneComponent : public UStaticMeshComponent, public IAuraCloneInterface
{
	GENERATED_BODY()

public:
	UStaticMeshAuraCloneComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UMaterialInterface* GetAuraMaterial() const;

	UFUNCTION(BlueprintCallable)
	void SetAuraMaterial(UMaterialInterface* NewAuraMaterial);

	// Transient keeps this out of saved levels, and the UPROPERTY makes the reference visible to
	// the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "StaticMeshAuraCloneComponent")
	UMaterialInterface* AuraMaterial;
};
