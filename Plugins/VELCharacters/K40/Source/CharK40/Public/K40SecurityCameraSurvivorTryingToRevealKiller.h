#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "StatusEffect.h"
#include "K40SecurityCameraSurvivorTryingToRevealKiller.generated.h"

// On a survivor who tries to reveal the K40 killer through a security camera.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityCameraSurvivorTryingToRevealKiller : public UStatusEffect
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityCameraSurvivorTryingToRevealKiller();

private:
	// Overrides the outline of the affected player.
	UPROPERTY(EditAnywhere, Category = "K40SecurityCameraSurvivorTryingToRevealKiller")
	FGameplayTag _outlineOverrideTag;

	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraSurvivorTryingToRevealKiller", meta = (AllowPrivateAccess = "TRUE"))
	bool _isOutlineAlwaysVisible;

	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraSurvivorTryingToRevealKiller", meta = (AllowPrivateAccess = "TRUE"))
	bool _isUnaffectedByFadeout;
};
