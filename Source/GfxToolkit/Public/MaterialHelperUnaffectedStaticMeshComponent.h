/*
 * Does for static meshes what an empty marker interface allows: the class behaves as its engine
 * base, and an interface check tells it from an ordinary static mesh component.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "MaterialHelperUnaffectedComponentInterface.h"
#include "MaterialHelperUnaffectedStaticMeshComponent.generated.h"

// A static mesh whose materials the material helper leaves alone.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UMaterialHelperUnaffectedStaticMeshComponent : public UStaticMeshComponent,
																	public IMaterialHelperUnaffectedComponentInterface
{
	GENERATED_BODY()

public:
	UMaterialHelperUnaffectedStaticMeshComponent();
};
