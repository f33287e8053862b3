/*
 * Stores the state of the wolf bite as flags and two attack substates for an animation Blueprint
 * to read. It declares no update method, so the values stay at their defaults until something sets
 * them: flags false, substates None, attacker null.
 */
#pragma once

#include "CoreMinimal.h"
#include "PlayerAnimInstance.h"
#include "EAttackSubstate.h"
#include "K37WolfPounceAttackSubAnimInstance.generated.h"

class UVELAttackerComponent;

// What the killer's animation reads of the wolf bite: the chain's progress and the attack's substates.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfPounceAttackSubAnimInstance : public UPlayerAnimInstance
{
	GENERATED_BODY()

public:
	UK37WolfPounceAttackSubAnimInstance();

protected:
	// Protected fields can be BlueprintReadWrite without AllowPrivateAccess, which the private
	// pointer at the end needs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	bool _isWolfBiteAttacking;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	bool _isWolfChainingAttack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	bool _isChargingPounce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	bool _isAdjustingPounce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	bool _isOnLastPounce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	EAttackSubstate _attackSubstateBeforeAdjusting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37WolfPounceAttackSubAnimInstance")
	EAttackSubstate _attackState;

private:
	// Transient keeps this pointer out of saved data, so it has to be set again for each instance
	// and may be null before that.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37WolfPounceAttackSubAnimInstance",
		meta = (AllowPrivateAccess = "TRUE"))
	UVELAttackerComponent* _attackerComponent;
};
