/*
 * Declares a static Blueprint library with one call for a single component and one for a set.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "VfxToolkit.generated.h"

// The signatures hold only pointers to this type, so a forward declaration is enough here.
class UFXSystemComponent;

// Switches particle systems on and off from Blueprints.
UCLASS(BlueprintType, Blueprintable)
class VFXTOOLKIT_API UVfxToolkit : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UVfxToolkit();

	UFUNCTION(BlueprintCallable)
	static void SetParticleSystemActive(UFXSystemComponent* particleSystem, bool active, bool reset);

	// Taken by value, so the function cannot alter the caller's set.
	UFUNCTION(BlueprintCallable)
	static void SetParticleSystemsActive(TSet<UFXSystemComponent*> particleSystems, bool active, bool reset);
};
