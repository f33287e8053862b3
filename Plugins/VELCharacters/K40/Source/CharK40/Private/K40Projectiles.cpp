/*
 * Builds the projectile, the version attached to the environment, and the actor that carries a
 * terror radius. Two of these actors create a component in their constructor, so it exists before
 * any of their other methods can run. The environment version sets only timing values, and the
 * aura strategies and the survivor status component add no defaults of their own.
 */
#include "Components/SphereComponent.h"
#include "K40AttachedTerrorRadius.h"
#include "K40EnvironmentAttachedProjectile.h"
#include "K40EnvironmentAttachedProjectileAuraUpdateStrategy.h"
#include "K40Projectile.h"
#include "K40ProjectileAuraUpdateStrategy.h"
#include "K40SurvivorAttachedProjectileAuraUpdateStrategy.h"
#include "K40SurvivorAttachedProjectileStatusComponent.h"
#include "TerrorRadiusEmitterComponent.h"

// The sphere is neither attached, sized nor bound here: the projectile's Blueprint does that.
AK40Projectile::AK40Projectile()
{
	// CreateDefaultSubobject works only while a constructor is running, and the name must be
	// unique within the actor. Blueprint children find the component by that name, so renaming it
	// can lose the settings they saved for it.
	_nearMissDetector = CreateDefaultSubobject<USphereComponent>(TEXT("NearMissDetector"));
}

void AK40Projectile::NearMissOverlapBegin(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp,
	int32 otherBodyIndex, bool bFromSweep, const FHitResult& sweepResult)
{
}

void AK40Projectile::NearMissOverlapEnd(
	UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComp, int32 otherBodyIndex)
{
}

AK40EnvironmentAttachedProjectile::AK40EnvironmentAttachedProjectile()
{
	_cleanupTime = 3.0f;
	// UK40ProjectileAbilityData also holds a warning duration of 3.0. Nothing in this constructor
	// ties the two together, so change both if they are meant to agree.
	_warningTime = 3.0f;
}

float AK40EnvironmentAttachedProjectile::GetAOEExpansionDuration() const
{
	return 0.0f;
}

float AK40EnvironmentAttachedProjectile::GetAOEShrinkingDuration() const
{
	return 0.0f;
}

bool AK40EnvironmentAttachedProjectile::IsActive() const
{
	return false;
}

AK40AttachedTerrorRadius::AK40AttachedTerrorRadius()
{
	// Each instance owns its own emitter, which goes away with the actor.
	_terrorRadiusEmitter = CreateDefaultSubobject<UTerrorRadiusEmitterComponent>(TEXT("TerrorRadiusEmitter"));
}

UK40SurvivorAttachedProjectileStatusComponent::UK40SurvivorAttachedProjectileStatusComponent() {}

UK40ProjectileAuraUpdateStrategy::UK40ProjectileAuraUpdateStrategy() {}

UK40EnvironmentAttachedProjectileAuraUpdateStrategy::UK40EnvironmentAttachedProjectileAuraUpdateStrategy() {}

UK40SurvivorAttachedProjectileAuraUpdateStrategy::UK40SurvivorAttachedProjectileAuraUpdateStrategy() {}
