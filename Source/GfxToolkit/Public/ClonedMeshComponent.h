/*
 * Extends the batch commands with two transient maps, so a lookup can start from the original or
 * from the clone without a search.
 */
#pragma once

#include "CoreMinimal.h"
#include "BatchMeshCommands.h"
#include "ClonedMeshComponent.generated.h"

class UMeshComponent;

// Keeps the link, both ways, between each cloned-from component and its cloned mesh.
UCLASS(Transient, Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UClonedMeshComponent : public UBatchMeshCommands
{
	GENERATED_BODY()

public:
	UClonedMeshComponent();

private:
	// One value per key means one clone per original. Any change here needs its mirror in
	// _cloneToOriginal, or the two directions disagree.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "ClonedMeshComponent", meta = (AllowPrivateAccess = "TRUE"))
	TMap<USceneComponent*, UMeshComponent*> _originalToClone;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "ClonedMeshComponent", meta = (AllowPrivateAccess = "TRUE"))
	TMap<UMeshComponent*, USceneComponent*> _cloneToOriginal;
};
