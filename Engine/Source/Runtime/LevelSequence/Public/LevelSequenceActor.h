#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "LevelSequenceActor.generated.h"

// An actor placed in a level that plays a level sequence.
UCLASS(BlueprintType, Blueprintable)
class LEVELSEQUENCE_API ALevelSequenceActor : public AActor
{
	GENERATED_BODY()

public:
	ALevelSequenceActor();
	explicit ALevelSequenceActor(const FObjectInitializer& ObjectInitializer);
};
