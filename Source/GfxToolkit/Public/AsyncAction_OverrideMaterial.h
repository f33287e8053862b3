/*
 * Declares an async Blueprint node: the static factory supplies the action object, and the
 * assignable delegate becomes the output that continues the graph later.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "OnMaterialOverrideCompleted.h"
#include "AsyncAction_OverrideMaterial.generated.h"

class UMeshComponent;

// The Blueprint action that overrides the materials of a mesh and reports when done.
UCLASS(Blueprintable, BlueprintType)
class GFXTOOLKIT_API UAsyncAction_OverrideMaterial : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	UAsyncAction_OverrideMaterial();

	UFUNCTION(BlueprintCallable)
	static UAsyncAction_OverrideMaterial* AsyncOverrideMaterial(
		UObject* WorldContextObject, UMeshComponent* Mesh, FGameplayTag Group, bool copyPhysicalMaterial);

	// Passes the mesh along with the success flag, so one handler can serve several actions and
	// tell them apart.
	UPROPERTY(BlueprintAssignable, Category = "AsyncAction_OverrideMaterial")
	FOnMaterialOverrideCompleted Completed;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "AsyncAction_OverrideMaterial")
	UMeshComponent* MeshComponent;
};
