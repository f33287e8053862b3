#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "KillerProjectileAbilityProjectile.h"
#include "K40Projectile.generated.h"

class AActor;
class UPrimitiveComponent;
class USphereComponent;

// The K40 projectile in flight, with a sphere that notices near misses.
UCLASS(Blueprintable)
class AK40Projectile : public AKillerProjectileAbilityProjectile
{
	GENERATED_BODY()

public:
	CHARK40_API AK40Projectile();

protected:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTeleportedThroughDoor();

	// Shaped as the overlap events of a component, so that the near-miss sphere's can call them.
	UFUNCTION()
	void NearMissOverlapBegin(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp,
		int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult);

	UFUNCTION(BlueprintCallable)
	void NearMissOverlapEnd(
		UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40Projectile", meta = (AllowPrivateAccess = "TRUE"))
	USphereComponent* _nearMissDetector;
};
