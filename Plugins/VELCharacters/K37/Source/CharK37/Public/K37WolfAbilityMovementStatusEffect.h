/*
 * Holds the two numbers behind the backward slowdown, a multiplier and a threshold, as fields that
 * Blueprints can edit. Both start at 0.6 but are separate settings: changing one does not move the
 * other.
 */
#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "K37WolfAbilityMovementStatusEffect.generated.h"

// Slows the wolf when it moves backwards.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37WolfAbilityMovementStatusEffect : public UStatusEffect
{
	GENERATED_BODY()

public:
	UK37WolfAbilityMovementStatusEffect();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityMovementStatusEffect", meta = (AllowPrivateAccess = "TRUE"))
	float _backwardMovementSpeedMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfAbilityMovementStatusEffect", meta = (AllowPrivateAccess = "TRUE"))
	float _backwardMovementThreshold;
};
