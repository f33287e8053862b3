#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K39TentacleCosmeticSettings.generated.h"

// What the killer's cosmetic actor is told to show of the tentacle.
USTRUCT(BlueprintType)
struct FK39TentacleCosmeticSettings
{
	GENERATED_BODY()

	CHARK39_API FK39TentacleCosmeticSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleCosmeticSettings")
	float Progress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleCosmeticSettings")
	FVector TentacleLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleCosmeticSettings")
	bool UseBottomTentacles;
};
