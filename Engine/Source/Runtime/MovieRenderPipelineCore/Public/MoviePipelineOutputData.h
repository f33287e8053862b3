#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MoviePipelineOutputData.generated.h"

// What a finished render job reports: whether it succeeded and the shots it rendered.
USTRUCT(BlueprintType)
struct MOVIERENDERPIPELINECORE_API FMoviePipelineOutputData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Movie Render Pipeline")
	bool bSuccess = false;

	UPROPERTY(BlueprintReadOnly, Category = "Movie Render Pipeline")
	TArray<FString> ShotNames;
};
