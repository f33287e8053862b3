#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BaseOutlineRenderStrategy.generated.h"

class UBatchMeshCommands;

// How an outline is rendered: through the batch commands of the outlined meshes.
UCLASS(BlueprintType, Blueprintable)
class GFXTOOLKIT_API UBaseOutlineRenderStrategy : public UObject
{
	GENERATED_BODY()

public:
	UBaseOutlineRenderStrategy();

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "BaseOutlineRenderStrategy")
	TArray<UBatchMeshCommands*> _batchCommands;
};
