#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "MaterialHelperOriginalMeshState.generated.h"

class UMaterialInterface;
class UMeshComponent;

// One target mesh of a batch command component: the materials it had before a
// change, and the link between a mesh and its aura clone.
USTRUCT(BlueprintType)
struct FMaterialHelperOriginalMeshState
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API FMaterialHelperOriginalMeshState();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MaterialHelperOriginalMeshState")
	TArray<UMaterialInterface*> _originalMaterials;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MaterialHelperOriginalMeshState")
	TArray<UMaterialInterface*> _originalDynamicMaterials;

private:
	UPROPERTY(EditInstanceOnly, Transient, Category = "MaterialHelperOriginalMeshState")
	TWeakObjectPtr<UMeshComponent> _sourceMeshOfAuraClone;

	UPROPERTY(EditInstanceOnly, Transient, Category = "MaterialHelperOriginalMeshState")
	TWeakObjectPtr<UMeshComponent> _auraCloneOfSourceMesh;
};
