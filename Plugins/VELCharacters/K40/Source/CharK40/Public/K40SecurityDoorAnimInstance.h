/*
 * Supplies the door's animation graph with flags that mirror the start and stop pairs of the
 * door's cosmetic events.
 */
#pragma once

#include "CoreMinimal.h"
#include "SleepingAnimInstance.h"
#include "K40SecurityDoorAnimInstance.generated.h"

// The animation of a K40 security door: one flag per phase of its use.
UCLASS(Blueprintable)
class UK40SecurityDoorAnimInstance : public USleepingAnimInstance
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorAnimInstance();

protected:
	// The five flags are independent, so several can be true at once, such as a survivor exiting
	// while the killer enters. Transitions need a clear priority.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorAnimInstance")
	bool _isSurvivorUsingCamera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorAnimInstance")
	bool _isKillerEntering;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorAnimInstance")
	bool _isKillerExiting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorAnimInstance")
	bool _isSurvivorEntering;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorAnimInstance")
	bool _isSurvivorExiting;
};
