#pragma once

#include "BaseOutlineRenderStrategy.h"
#include "CoreMinimal.h"
#include "StencilOutlineRenderStrategy.generated.h"

class UBatchMeshCommands;
class UMaterialInterface;

// Renders outlines through the stencil, with replacement materials and translucent copies of the meshes.
UCLASS(BlueprintType, Blueprintable)
class GFXTOOLKIT_API UStencilOutlineRenderStrategy : public UBaseOutlineRenderStrategy
{
	GENERATED_BODY()

public:
	UStencilOutlineRenderStrategy();

	// A switch for every stencil outline at once.
	UFUNCTION(BlueprintCallable)
	static void EnableCopyStencilToCustomStencil(bool enabled);

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "StencilOutlineRenderStrategy", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMaterialInterface*> _replacementMaterials;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "StencilOutlineRenderStrategy",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<UBatchMeshCommands*> _translucentCopies;
};
