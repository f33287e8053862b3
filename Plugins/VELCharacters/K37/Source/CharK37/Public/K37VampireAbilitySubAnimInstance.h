/*
 * Holds the state of the flame-pillar attack in plain fields, which an animation graph can read
 * without calling into the ability. Nothing ties the flags together, so whatever sets one phase
 * must also clear the phase before it.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseKillerAnimInstance.h"
#include "K37VampireAbilitySubAnimInstance.generated.h"

// What the killer's animation reads of the flame-pillar attack: its phases and a stun.
UCLASS(Blueprintable)
class CHARK37_API UK37VampireAbilitySubAnimInstance : public UBaseKillerAnimInstance
{
	GENERATED_BODY()

public:
	UK37VampireAbilitySubAnimInstance();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilitySubAnimInstance")
	bool _isChargingFlamePillarAttack;

	// Read it together with _isChargingFlamePillarAttack; on its own it cannot tell a charge at
	// zero from no charge.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilitySubAnimInstance")
	float _chargingFlamePillarsPercentage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilitySubAnimInstance")
	bool _isCastingFlamePillarAttack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilitySubAnimInstance")
	bool _isCancellingFlamePillarAttack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbilitySubAnimInstance")
	bool _isStunned;
};
