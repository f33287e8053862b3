#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MoviePipelinePrimaryConfig.generated.h"

// The configuration of one render job: what is rendered and how it is written.
UCLASS(BlueprintType)
class MOVIERENDERPIPELINECORE_API UMoviePipelinePrimaryConfig : public UObject
{
	GENERATED_BODY()
};
