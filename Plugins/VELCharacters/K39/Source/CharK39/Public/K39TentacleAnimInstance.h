/*
 * Mirrors the state of the killer and its tentacles into plain members that the animation graph
 * can read. The run-time members are transient and are refreshed during play, while the threshold,
 * the lingering duration and the tag query are authored on the Blueprint class. Two callable
 * events let the intro and the level start be reported from outside. Keeping copies here matters
 * because Unreal may evaluate the graph on a worker thread, where calling into the killer would
 * not be sound.
 */
#pragma once

#include "CoreMinimal.h"
#include "DynamicAccessoryAnimInstance.h"
#include "EAttackSubstate.h"
#include "EK39TentacleSwingResult.h"
#include "GameplayTagQuery.h"
#include "K39TentacleAnimInstance.generated.h"

class AK39TentaclesActor;
class AKiller;

// What the tentacle meshes' animation reads: mostly run-time state of the killer and its
// swing, and two authored thresholds.
UCLASS(Blueprintable)
class CHARK39_API UK39TentacleAnimInstance : public UDynamicAccessoryAnimInstance
{
	GENERATED_BODY()

public:
	UK39TentacleAnimInstance();

	UFUNCTION(BlueprintCallable)
	void OnIntroCompleted();

	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

protected:
	// Can be null, for example in the editor's animation preview where no killer owns the mesh, so
	// check it before reading any state through it.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	AKiller* _owningKiller;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	AK39TentaclesActor* _tentaclesActor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isLevelReadyToPlay;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isIntroComplete;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isMoving;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isLaunchingTentacle;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isBeingPulled;

	// Top and bottom tentacles each have a hit location and a distance of their own; keep each
	// location matched with the distance of the same suffix.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	FVector _hitLocationTop;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	FVector _hitLocationBot;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	EK39TentacleSwingResult _tentacleSwingResult;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _firstPersonView;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isInAir;

	// Forward and lateral parts are at right angles, so neither is the full speed: 300 forward and
	// 400 lateral make 500.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	float _forwardVelocity;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	float _lateralVelocity;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isCarrying;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	EAttackSubstate _attackState;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isChargingSwing;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isInPowerMode;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _canLaunchSwing;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _useBottomTentacles;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _canAttack;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	float _tentacleDistanceTop;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	float _tentacleDistanceBot;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isStunned;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isNearHitLocation;

	// Authored, unlike the flag above it, so tune it on the Blueprint class; a value written to a
	// running instance is lost with that instance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleAnimInstance")
	float _isNearHitLocationThreshold;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleAnimInstance")
	float _hitLocationLingeringDuration;

	// Not exposed to Blueprint graphs, which have _canLaunchSwing to read instead. An empty query
	// matches no tags at all, so leaving it blank does not mean "no restriction".
	UPROPERTY(EditAnywhere, Category = "K39TentacleAnimInstance")
	FGameplayTagQuery _canLaunchSwingQuery;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isSliding;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleAnimInstance")
	bool _isObstructed;
};
