/*
 * Extends the killer ability with two replicated values, which reach clients through the
 * GetLifetimeReplicatedProps override.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "KillerProjectileAbility.generated.h"

// A killer ability that throws projectiles.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UKillerProjectileAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Follows the eight inherited replicated values, 0 to 7, so this one is number 8 and the
	// aiming flag 9.
	UPROPERTY(Transient, Replicated)
	int32 _projectilesInHand;

	UPROPERTY(Transient, Replicated)
	bool _isAimingProjectile;
};
