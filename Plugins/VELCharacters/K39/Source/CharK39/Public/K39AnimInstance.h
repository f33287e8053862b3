/*
 * Exposes the swing's state to the killer's animation graph as Blueprint properties. The run-time
 * values are Transient, so they are not saved, and the editor shows them on instances alone. The
 * near-hit threshold and the launch tag query are authored instead, and can be set in a
 * Blueprint's class defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "EK39TentacleSwingResult.h"
#include "GameplayTagQuery.h"
#include "KillerAnimInstance.h"
#include "K39AnimInstance.generated.h"

// A forward declaration is enough because the class holds just a pointer to this type.
class UKillerPowerElementsSpawnedDelegate;

// The K39 killer's animation instance: run-time state of the swing for the animation graph,
// and two authored thresholds.
UCLASS(Blueprintable)
class UK39AnimInstance : public UKillerAnimInstance
{
	GENERATED_BODY()

public:
	// The export macro sits on the constructor rather than the class, so another module can link
	// to the constructor without the whole class being exported.
	CHARK39_API UK39AnimInstance();

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isAdjusting;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isSliding;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isLaunchingTentacle;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isBeingPulled;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _useBottomTentacles;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _canLaunchSwing;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _canAttack;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	EK39TentacleSwingResult _tentacleSwingResult;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isChargingSwing;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isInPowerMode;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isStunned;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isNearHitLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39AnimInstance")
	float _isNearHitLocationThreshold;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	float _swingHeightModifier;

	// Has no Blueprint access specifier, so a graph cannot read the query directly and has to use
	// a result such as _canLaunchSwing.
	UPROPERTY(EditAnywhere, Category = "K39AnimInstance")
	FGameplayTagQuery _canLaunchSwingQuery;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance")
	bool _isObstructed;

private:
	// Unreal's header tool rejects a private property with Blueprint access unless
	// AllowPrivateAccess is set. Being a UPROPERTY also makes the pointer visible to the garbage
	// collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39AnimInstance", meta = (AllowPrivateAccess = "TRUE"))
	UKillerPowerElementsSpawnedDelegate* _killerElementsSpawnedDelegate;
};
