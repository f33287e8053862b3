#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "ChunkingRootUIModel.generated.h"

// The installation of the game's chunks.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UChunkingRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UChunkingRootUIModel();
};
