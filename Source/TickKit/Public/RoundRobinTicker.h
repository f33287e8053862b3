#pragma once

#include "CoreMinimal.h"
#include "RoundRobinTickerFunctionWrapper.h"
#include "Subsystems/WorldSubsystem.h"
#include "RoundRobinTicker.generated.h"

// Ticks the objects of each registered class in turn, a few per frame.
UCLASS(BlueprintType, Blueprintable)
class TICKKIT_API URoundRobinTicker : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	URoundRobinTicker();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoundRobinTicker", meta = (AllowPrivateAccess = "TRUE"))
	TMap<UClass*, FRoundRobinTickerFunctionWrapper> _robins;
};
