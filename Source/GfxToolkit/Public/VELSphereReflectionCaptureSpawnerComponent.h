/*
 * Extends the capture spawner base with an influence radius and a sphere that previews it;
 * everything else is inherited.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELReflectionCaptureSpawnerComponent.h"
#include "VELSphereReflectionCaptureSpawnerComponent.generated.h"

class UDrawSphereComponent;

// Spawns sphere-shaped reflection captures.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UVELSphereReflectionCaptureSpawnerComponent : public UVELReflectionCaptureSpawnerComponent
{
	GENERATED_BODY()

public:
	UVELSphereReflectionCaptureSpawnerComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELSphereReflectionCaptureSpawnerComponent")
	float InfluenceRadius;

	// Null on a new component, and Transient, so a preview sphere assigned here is not written to
	// the level.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "VELSphereReflectionCaptureSpawnerComponent")
	UDrawSphereComponent* PreviewInfluenceRadius;
};
