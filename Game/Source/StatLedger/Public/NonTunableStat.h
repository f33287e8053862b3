#pragma once

#include "CoreMinimal.h"
#include "NonTunableStat.generated.h"

// A stat whose value is set where it is held.
USTRUCT(BlueprintType)
struct FNonTunableStat
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NonTunableStat")
	float BaseValue = 0.0f;
};
