#pragma once

#include "CoreMinimal.h"
#include "BatchMeshCommands.h"
#include "MeshCloningFactory.generated.h"

// Makes the copies of mesh components; never saved with its owner and never placed on its own.
UCLASS(Transient, NotPlaceable, Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UMeshCloningFactory : public UBatchMeshCommands
{
	GENERATED_BODY()

public:
	UMeshCloningFactory();
};
