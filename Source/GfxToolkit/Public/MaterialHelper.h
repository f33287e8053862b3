/*
 * Adds mesh refreshing to the inherited batch commands, one mesh at a time or all together.
 */
#pragma once

#include "CoreMinimal.h"
#include "BatchMeshCommands.h"
#include "MaterialHelper.generated.h"

class UMeshComponent;

// The batch command component that cosmetic actors and light timelines work with.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UMaterialHelper : public UBatchMeshCommands
{
	GENERATED_BODY()

public:
	UMaterialHelper();

	UFUNCTION(BlueprintCallable)
	void RefreshMesh(UMeshComponent* mc);

	UFUNCTION(BlueprintCallable)
	void RefreshMeshes();

	// Being static, it works on the component passed in, not on the target meshes, and needs no
	// helper instance.
	UFUNCTION(BlueprintCallable)
	static void SetSceneComponentVisibility(USceneComponent* inSceneComponent, const bool newVisibility, const bool propagateToChildren);
};
