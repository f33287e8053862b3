/*
 * Backs a pooled actor whose look is left to Blueprint: cosmetic events tell it when the
 * projectile is placed, when its area changes size, when removal is near or done, and when it is
 * retrieved. The getters and IsActive let Blueprint ask for state in return. Since a pooled actor
 * is reused, whatever a Blueprint starts for one placement has to be undone before the next.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ImpactInfo.h"
#include "PoolableActor.h"
#include "K40EnvironmentAttachedProjectile.generated.h"

class UFloatValueStrategy;

// A K40 projectile stuck in the world or on a survivor, with an area of effect
// that grows, warns and goes; pooled rather than spawned each time.
UCLASS(Abstract, Blueprintable)
class AK40EnvironmentAttachedProjectile : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40EnvironmentAttachedProjectile();

protected:
	// Implementable events have no C++ body: a Blueprint subclass supplies it, and without one the
	// call does nothing. Cosmetic ones do not run on a dedicated server, so no game rule may
	// depend on them.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAoERemovalWarningStart(float warningDuration);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAoERemoved();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnAOESizeChanged(const float currentAOESize);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnProjectileRetrieved();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnSpawned(FImpactInfo impactInfo, FVector launchDirection);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetAOEExpansionDuration() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetAOEShrinkingDuration() const;

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsActive() const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40EnvironmentAttachedProjectile")
	float _cleanupTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40EnvironmentAttachedProjectile")
	float _warningTime;

private:
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40EnvironmentAttachedProjectile", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _initialAOESize;

	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40EnvironmentAttachedProjectile", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _AOESize;
};
