/*
 * Declares the targeting component: two collision profile names, the tuning of survivor aiming,
 * two transient swing values and four const builders. Each builder takes the vectors of its kind
 * of target and returns an FK39TentacleSwingData by value, so the builders themselves store
 * nothing in the component.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "K39TentacleSwingData.h"
#include "K39TentacleTargetingComponent.generated.h"

// Forward declarations are enough for types used through pointers; the swing data is held by value
// and needs its full header.
class ASurvivor;
class UK39TentacleSwingAbilityData;
class UPhysicalMaterial;

// Aims the tentacle swing: traces with one collision profile, aims at survivors with
// another, and builds the swing data of each kind of target.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39TentacleTargetingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UK39TentacleTargetingComponent();

	// targetSurvivor is a non-const reference to a pointer, so reflection treats it as an output
	// and a Blueprint node shows it as an output pin.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FK39TentacleSwingData MakeGrabSurvivorSwingData(
		const FVector& hitLocation, const FVector& destination, const FVector& cameraDirection, ASurvivor*& targetSurvivor) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FK39TentacleSwingData MakeInvalidSurfaceSwingData(
		const FVector& indicatorLocation, const FVector& surfaceNormal, const FVector& cameraDirection) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FK39TentacleSwingData MakeInvalidSwingData(const FVector& indicatorLocation, const FVector& cameraDirection) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FK39TentacleSwingData MakeValidSwingData(const FVector& destination, const FVector& surfaceNormal, const FVector& collisionPoint,
		const FVector& cameraDirection, UPhysicalMaterial* physicalMaterial) const;

protected:
	// The collision profile of the swing's trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetingComponent")
	FName _traceProfile;

private:
	// Transient, so neither this nor the buffered value below is saved; both belong to one
	// instance at run time.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	FK39TentacleSwingData _predictedData;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	FK39TentacleSwingData _backBufferedData;

	// The collision profile of aiming at survivors.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	FName _aimingProfile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	UK39TentacleSwingAbilityData* _abilityData;

	// Starts at 30.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _survivorReticleOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleTargetingComponent", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _preventTargetingSurvivorTags;
};
