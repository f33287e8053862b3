#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "TentacleSwingCooldownSettings.generated.h"

class UCurveFloat;

// The cooldown of a swing state: how long it lasts and how the killer's speed follows it.
USTRUCT(BlueprintType)
struct FTentacleSwingCooldownSettings
{
	GENERATED_BODY()

	CHARK39_API FTentacleSwingCooldownSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TentacleSwingCooldownSettings")
	float Duration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TentacleSwingCooldownSettings")
	UCurveFloat* SpeedCurve;
};
