#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimBudgeterSignificanceStrategy.generated.h"

// How significant a budgeted mesh is to the animation budgeter; each way of rating it derives its own strategy.
UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class UAnimBudgeterSignificanceStrategy : public UObject
{
	GENERATED_BODY()

public:
	VELANIMATIONBUDGETALLOCATOR_API UAnimBudgeterSignificanceStrategy();
};
