/*
 * A scene component that holds a box-shaped region, its size and distance pairs, and the two
 * switches that go with them.
 */
#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "VELCullDistanceSizePair.h"
#include "VELCullDistanceVolumeComponent.generated.h"

class UBoxComponent;

// A local cull-distance volume: inside its box, primitives are culled by their size.
UCLASS(EditInlineNew, BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UVELCullDistanceVolumeComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UVELCullDistanceVolumeComponent();

	// Empty on a new component. The members of a pair are editable in the details panel but not
	// exposed to Blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELCullDistanceVolumeComponent")
	TArray<FVELCullDistanceSizePair> CullDistances;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELCullDistanceVolumeComponent")
	FVector InfluenceBox;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELCullDistanceVolumeComponent")
	bool Enabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELCullDistanceVolumeComponent")
	bool Unbound;

private:
	// A private Blueprint-visible property needs AllowPrivateAccess, or the header tool rejects
	// it.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "VELCullDistanceVolumeComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	UBoxComponent* _previewInfluenceBox;
};
