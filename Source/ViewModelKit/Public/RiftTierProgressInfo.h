#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "RiftTierProgressInfo.generated.h"

// The stars collected in the current rift tier and the stars each tier needs.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FRiftTierProgressInfo
{
	GENERATED_BODY()

	FRiftTierProgressInfo();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 _currentStars;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 _starsPerTier;
};
