/*
 * Builds the tentacles actor with its short and long meshes, the targeting component, and the
 * animation instance that moves the tentacles. Small settings structs carry the cosmetic and
 * indicator state between them and start cleared. The targeting component expresses its outcomes,
 * valid or not, as the same swing data struct, so callers handle one type whichever case applies.
 */
#include "AnimationMontageSlave.h"
#include "Components/SceneComponent.h"
#include "K39TentacleAnimInstance.h"
#include "K39TentacleCosmeticSettings.h"
#include "K39TentacleSkin.h"
#include "K39TentacleTargetIndicator.h"
#include "K39TentacleTargetingComponent.h"
#include "K39TentaclesActor.h"
#include "MontagePlayer.h"
#include "VELAuraComponent.h"
#include "VELSkeletalMeshComponentBudgeted.h"

// The components are neither attached to one another nor made the actor's root.
AK39TentaclesActor::AK39TentaclesActor()
{
	// Subobject names must be unique within the actor, and saved Blueprints match their component
	// overrides by them, so renaming one can lose those overrides.
	_skeletalMeshComponent = CreateDefaultSubobject<UVELSkeletalMeshComponentBudgeted>(TEXT("SkeletalMesh"));
	_longTentaclesMeshComponent = CreateDefaultSubobject<UVELSkeletalMeshComponentBudgeted>(TEXT("LongSkeletalMesh"));
	// Each mesh has its own outline component, which lets the short and long tentacles be outlined
	// separately.
	_outlineComponentShortTentacles = CreateDefaultSubobject<UVELAuraComponent>(TEXT("OutlineComponentShortTentacles"));
	_outlineComponentLongTentacles = CreateDefaultSubobject<UVELAuraComponent>(TEXT("OutlineComponentLongTentacles"));
	_montageFollower = CreateDefaultSubobject<UAnimationMontageSlave>(TEXT("MontageSlave"));
	_montagePlayer = CreateDefaultSubobject<UMontagePlayer>(TEXT("AnimMontagePlayer"));
	_rootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
}

UVELSkeletalMeshComponentBudgeted* AK39TentaclesActor::GetMesh() const
{
	return nullptr;
}

UVELSkeletalMeshComponentBudgeted* AK39TentaclesActor::GetLongTentaclesMesh() const
{
	return nullptr;
}

void AK39TentaclesActor::HandleOwningPlayerCustomizationsChanged() {}

void AK39TentaclesActor::SetLongTentaclesVisibility(bool isVisible) {}

FK39TentacleSkin::FK39TentacleSkin()
{
	Skeletal = nullptr;
	Animation = nullptr;
}

FK39TentacleCosmeticSettings::FK39TentacleCosmeticSettings()
{
	Progress = 0.0f;
	// Zero is also a real position in the world, so the value alone cannot show that a location is
	// unset.
	TentacleLocation = FVector::ZeroVector();
	UseBottomTentacles = false;
}

FK39TentacleTargetIndicatorSettings::FK39TentacleTargetIndicatorSettings()
{
	TargetLocation = FVector::ZeroVector();
	Rotation = FRotator::ZeroRotator();
	// A default value describes a hidden indicator at an invalid location; code that fills in a
	// position must also set these flags.
	IsVisible = false;
	IsInValidLocationForTentacle = false;
	IsTargetingSurvivor = false;
	IsNonDamagingSwing = false;
}

UK39TentacleTargetingComponent::UK39TentacleTargetingComponent()
{
	// Collision profiles are looked up by name, so both names must match profiles in the project's
	// collision settings, and a rename there has to be repeated here.
	_traceProfile = FName(TEXT("Projectile"));
	_aimingProfile = FName(TEXT("OverlapSurvivorOnly"));
	_survivorReticleOffset = 30.0f;
}

FK39TentacleSwingData UK39TentacleTargetingComponent::MakeValidSwingData(const FVector& destination, const FVector& surfaceNormal,
	const FVector& collisionPoint, const FVector& cameraDirection, UPhysicalMaterial* physicalMaterial) const
{
	return FK39TentacleSwingData();
}

FK39TentacleSwingData UK39TentacleTargetingComponent::MakeInvalidSwingData(
	const FVector& indicatorLocation, const FVector& cameraDirection) const
{
	return FK39TentacleSwingData();
}

FK39TentacleSwingData UK39TentacleTargetingComponent::MakeInvalidSurfaceSwingData(
	const FVector& indicatorLocation, const FVector& surfaceNormal, const FVector& cameraDirection) const
{
	return FK39TentacleSwingData();
}

FK39TentacleSwingData UK39TentacleTargetingComponent::MakeGrabSurvivorSwingData(
	const FVector& hitLocation, const FVector& destination, const FVector& cameraDirection, ASurvivor*& targetSurvivor) const
{
	return FK39TentacleSwingData();
}

AK39TentacleTargetIndicator::AK39TentacleTargetIndicator() {}

FK39TentacleTargetIndicatorSettings AK39TentacleTargetIndicator::GetSettings() const
{
	return FK39TentacleTargetIndicatorSettings();
}

// Every flag, number and state starts cleared; only the two thresholds are authored.
UK39TentacleAnimInstance::UK39TentacleAnimInstance()
{
	_tentacleSwingResult = EK39TentacleSwingResult::NoResult;
	// The cast selects whichever enumerator has the value zero without naming it, so reordering
	// EAttackSubstate would change the starting state.
	_attackState = EAttackSubstate(0);
	// UK39AnimInstance has a threshold of the same name but its own storage, so a change here
	// leaves the killer's animation as it was.
	_isNearHitLocationThreshold = 500.0f;
	_hitLocationLingeringDuration = 1.5f;
}

void UK39TentacleAnimInstance::OnIntroCompleted() {}

void UK39TentacleAnimInstance::OnLevelReadyToPlay() {}
