#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "ItemAddon.h"
#include "K39PowerAddon04.generated.h"

// A K39 add-on: a faster tentacle swing while a gameplay tag holds.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon04 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon04();

private:
	// The tag under which the swing is faster.
	UPROPERTY(EditAnywhere, Category = "K39PowerAddon04")
	FGameplayTag _tentacleSwingSpeedIncreaseTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon04", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingSpeedIncreaseValue;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39PowerAddon04", meta = (AllowPrivateAccess = "TRUE"))
	float _tentacleSwingSpeedIncreasePercentage;
};
