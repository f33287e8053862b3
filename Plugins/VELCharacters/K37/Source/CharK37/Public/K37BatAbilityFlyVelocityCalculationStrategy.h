/*
 * Extends the base character velocity strategy with braking, friction, a speed threshold and a tag
 * list of interactions. The bat ability names the class to use in one property and holds the
 * instance in another.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseCharacterVelocityCalculationStrategy.h"
#include "GameplayTagContainer.h"
#include "K37BatAbilityFlyVelocityCalculationStrategy.generated.h"

// The bat's flight velocity, and the interactions that may apply during flight.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK37BatAbilityFlyVelocityCalculationStrategy : public UBaseCharacterVelocityCalculationStrategy
{
	GENERATED_BODY()

public:
	CHARK37_API UK37BatAbilityFlyVelocityCalculationStrategy();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityFlyVelocityCalculationStrategy")
	float _brakingDeceleration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityFlyVelocityCalculationStrategy")
	float _friction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityFlyVelocityCalculationStrategy")
	float _minimumVelocityToOverrideDecelerationValues;

	// Gameplay tag matching is directional: A.B matches A, but A does not match A.B, so the depth
	// of the tags listed here matters.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbilityFlyVelocityCalculationStrategy")
	FGameplayTagContainer _allowedInteractionsToApply;
};
