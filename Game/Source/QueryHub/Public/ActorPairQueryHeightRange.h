#pragma once

#include "CoreMinimal.h"
#include "ActorPairQueryHeightRange.generated.h"

// The heights, relative to the first actor of a pair, between which the second must stand.
USTRUCT(BlueprintType)
struct QUERYHUB_API FActorPairQueryHeightRange
{
	GENERATED_BODY()

	FActorPairQueryHeightRange();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ActorPairQueryHeightRange")
	float MinHeight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ActorPairQueryHeightRange")
	float MaxHeight;
};
