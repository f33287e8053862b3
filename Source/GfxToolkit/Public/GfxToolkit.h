#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GfxToolkit.generated.h"

class USkeletalMeshComponent;

// Graphics helpers for Blueprints.
UCLASS(BlueprintType, Blueprintable)
class GFXTOOLKIT_API UGfxToolkit : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UGfxToolkit();

	// Switches the visual effects attached to the mesh on or off.
	UFUNCTION(BlueprintCallable)
	static void ActivateVFX(USkeletalMeshComponent* skeletalMeshComponent, bool active);
};
