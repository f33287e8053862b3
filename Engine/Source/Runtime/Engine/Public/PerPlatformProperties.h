#pragma once

#include "CoreMinimal.h"
#include "PerPlatformProperties.generated.h"

// A float that platform groups may override; a group without its own value uses the default.
USTRUCT(BlueprintType)
struct ENGINE_API FPerPlatformFloat
{
	GENERATED_BODY()

	FPerPlatformFloat();
	explicit FPerPlatformFloat(float InDefault);

	float GetValueForPlatform(FName PlatformGroupName) const;

	UPROPERTY(EditAnywhere, Category = PerPlatform)
	float Default;

	UPROPERTY(EditAnywhere, Category = PerPlatform)
	TMap<FName, float> PerPlatform;
};
