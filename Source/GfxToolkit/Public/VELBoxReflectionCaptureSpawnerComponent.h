/*
 * Extends the capture spawner base with a box extent, a transition distance and two preview boxes;
 * the setters and the lists of spawned captures are inherited unchanged.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELReflectionCaptureSpawnerComponent.h"
#include "VELBoxReflectionCaptureSpawnerComponent.generated.h"

class UBoxComponent;

// Spawns box-shaped reflection captures.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UVELBoxReflectionCaptureSpawnerComponent : public UVELReflectionCaptureSpawnerComponent
{
	GENERATED_BODY()

public:
	UVELBoxReflectionCaptureSpawnerComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBoxReflectionCaptureSpawnerComponent")
	FVector InfluenceBox;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBoxReflectionCaptureSpawnerComponent")
	float BoxTransitionDistance;

	// Null on a new component. Instanced makes a box assigned here a subobject of this component,
	// and Transient keeps it from being saved.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "VELBoxReflectionCaptureSpawnerComponent")
	UBoxComponent* PreviewInfluenceBox;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "VELBoxReflectionCaptureSpawnerComponent")
	UBoxComponent* PreviewCaptureBox;
};
