#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureNode.generated.h"

// A structure that holds an array of itself: values of it nest as deep as they are built.
USTRUCT()
struct FFixtureNode
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

	UPROPERTY()
	TArray<FFixtureNode> Children;
};
