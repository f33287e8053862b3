#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LevelStreamingDynamic.generated.h"

// A level streamed into a world at run time, by whoever asked for it.
UCLASS(BlueprintType)
class ENGINE_API ULevelStreamingDynamic : public UObject
{
	GENERATED_BODY()
};
