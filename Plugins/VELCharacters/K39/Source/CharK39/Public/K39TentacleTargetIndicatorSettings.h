/*
 * Declares the value that the target indicator holds and hands to its settings event in two
 * copies, previous and current. Its vector and rotation start at zero and its four flags at false,
 * so an indicator starts out hidden.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K39TentacleTargetIndicatorSettings.generated.h"

// Where the target indicator stands and what it shows.
USTRUCT(BlueprintType)
struct FK39TentacleTargetIndicatorSettings
{
	GENERATED_BODY()

	CHARK39_API FK39TentacleTargetIndicatorSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	FVector TargetLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	FRotator Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	bool IsVisible;

	// Separate from IsVisible, so an invalid spot can still be shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	bool IsInValidLocationForTentacle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	bool IsTargetingSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetIndicatorSettings")
	bool IsNonDamagingSwing;
};
