/*
 * Holds two values that an animation Blueprint can read for a trapped survivor, and takes part in
 * layer updates through its interface base.
 */
#pragma once

#include "CoreMinimal.h"
#include "AnimLayerUpdateInterface.h"
#include "BaseSurvivorAnimInstance.h"
#include "EInteractionAnimation.h"
#include "SurvivorBearTrapAnimInstance.generated.h"

// The animation layer of a survivor caught in a bear trap.
UCLASS(Blueprintable)
class USurvivorBearTrapAnimInstance : public UBaseSurvivorAnimInstance, public IAnimLayerUpdateInterface
{
	GENERATED_BODY()

public:
	CHARK01_API USurvivorBearTrapAnimInstance();

protected:
	// Transient, so it is not saved with the object; it starts false.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SurvivorBearTrapAnimInstance")
	bool _isTrapped;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SurvivorBearTrapAnimInstance")
	EInteractionAnimation _interactionType;
};
