#pragma once

#include "CoreMinimal.h"
#include "PowerBundleViewData.generated.h"

// What the display shows of a killer's power and its add-ons.
USTRUCT(BlueprintType)
struct VELUIVIEWINTERFACES_API FPowerBundleViewData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PowerBundleViewData")
	FName PowerId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PowerBundleViewData")
	TArray<FName> AddonIds;
};
