#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "ItemAddon.h"
#include "K39PowerAddon06.generated.h"

// A K39 add-on: a faster tentacle swing while a gameplay tag holds, tracking the powerup mode.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon06 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon06();

private:
	// The tag under which the swing is faster.
	UPROPERTY(EditAnywhere, Category = "K39PowerAddon06")
	FGameplayTag _tentacleSwingSpeedIncreaseTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon06", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingSpeedIncreaseValue;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39PowerAddon06", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingSpeedIncreasePercentage;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39PowerAddon06", meta = (AllowPrivateAccess = "TRUE"))
	bool _isPoweredUp;
};
