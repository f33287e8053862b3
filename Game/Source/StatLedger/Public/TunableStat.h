#pragma once

#include "CoreMinimal.h"
#include "TunableStat.generated.h"

// A stat read from a tunable row, with the value to use while the row is missing.
USTRUCT(BlueprintType)
struct FTunableStat
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TunableStat")
	FName TunableRowName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TunableStat")
	float DefaultValue = 0.0f;
};
