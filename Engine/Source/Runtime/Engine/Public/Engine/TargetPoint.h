#pragma once

#include "GameFramework/Actor.h"
#include "TargetPoint.generated.h"

// An actor that only marks a place in a level for others to find.
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API ATargetPoint : public AActor
{
	GENERATED_BODY()

public:
	ATargetPoint();
	explicit ATargetPoint(const FObjectInitializer& ObjectInitializer);
};
