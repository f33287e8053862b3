#pragma once

#include "CoreMinimal.h"
#include "AnimBudgeterSignificanceStrategy.h"
#include "SimpleAnimBudgeterSignificanceStrategy.generated.h"

// Rates a budgeted mesh by distance alone, optionally ticking it while it is not rendered.
UCLASS(EditInlineNew, BlueprintType, Blueprintable)
class USimpleAnimBudgeterSignificanceStrategy : public UAnimBudgeterSignificanceStrategy
{
	GENERATED_BODY()

public:
	VELANIMATIONBUDGETALLOCATOR_API USimpleAnimBudgeterSignificanceStrategy();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SimpleAnimBudgeterSignificanceStrategy", meta = (AllowPrivateAccess = "TRUE"))
	bool _tickEvenIfNotRendered;
};
