#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SignificanceStrategy.generated.h"

// How significant an actor or component is to the player; each way of rating it derives its own strategy.
UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class RELEVANCEKIT_API USignificanceStrategy : public UObject
{
	GENERATED_BODY()

public:
	USignificanceStrategy();
};
