#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LevelSequence.generated.h"

// A sequence of tracks that animates actors of a level over time.
UCLASS(BlueprintType)
class LEVELSEQUENCE_API ULevelSequence : public UObject
{
	GENERATED_BODY()
};
