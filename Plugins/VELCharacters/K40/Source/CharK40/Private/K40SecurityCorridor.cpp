/*
 * Sets the starting state of the security corridor, the scene shown while a survivor or killer is
 * in the office, along with its camera dollies and the husks standing in for characters. The
 * corridor holds the sequence and jumpscare flags, the visibility of the two sets of scenery, and
 * one dolly class for each side. Functions ending in _Implementation are the native bodies behind
 * Unreal's generated functions, so callers use the name without the suffix. Survivor and killer
 * have separate start, stop and jumpscare calls, which keeps the two views independent.
 */
#include "K40SecurityCorridor.h"
#include "K40SecurityCorridorCameraDolly.h"
#include "K40SecurityCorridorHusk.h"
#include "K40SecurityCorridorInteraction.h"
#include "K40SecurityCorridorKillerCameraDolly.h"
#include "K40SecurityCorridorSurvivorCameraDolly.h"
#include "K40SurvivorHuskAnimInstance.h"
#include "K40SurvivorInOfficeStatusEffect.h"

// The world stays visible and the office hidden until a sequence plays.
AK40SecurityCorridor::AK40SecurityCorridor()
{
	// Sequence and jumpscare have a flag each, so one can be true without the other.
	_isCorridorSequencePlaying = false;
	_isJumpscarePlaying = false;
	// The two visibility flags start as opposites. Code that flips one should flip the other too,
	// or both sets of scenery would be shown or hidden together.
	_worldElementsVisibility = true;
	_internalElementsVisibility = false;
	// Survivor and killer each have their own dolly class. Both start null, so a spawn must check
	// the one it needs.
	_survivorCameraDollyClassToSpawn = nullptr;
	_killerCameraDollyClassToSpawn = nullptr;
	// The theme is referred to by text, so spelling and spaces must match the theme's own name
	// exactly.
	_lightingThemeName = TEXT("K40 Power Security Office");
}

bool AK40SecurityCorridor::IsCorridorSequencePlaying() const
{
	return false;
}

bool AK40SecurityCorridor::IsJumpscarePlaying() const
{
	return false;
}

void AK40SecurityCorridor::StartCorridorSequence_Implementation(ASurvivor* survivor) {}

void AK40SecurityCorridor::StartKillerCorridorSequence_Implementation(AKiller* killer) {}

void AK40SecurityCorridor::StopCorridorSequence_Implementation() {}

void AK40SecurityCorridor::StopJumpScareAsKiller_Implementation() {}

void AK40SecurityCorridor::StopKillerCorridorSequence_Implementation() {}

void AK40SecurityCorridor::TriggerJumpScare_Implementation() {}

void AK40SecurityCorridor::TriggerJumpScareAsKiller_Implementation() {}

AK40SecurityCorridorCameraDolly::AK40SecurityCorridorCameraDolly()
{
	// Holds a class, not an instance: the husk's mesh creates the animation object from it, and
	// null means no animation class has been chosen.
	_killerHuskAnimInstanceClass = nullptr;
}

void AK40SecurityCorridorCameraDolly::EndCorridorSequence_Implementation() {}

AK40SecurityCorridorHusk* AK40SecurityCorridorCameraDolly::GetKillerHusk() const
{
	return nullptr;
}

void AK40SecurityCorridorCameraDolly::StartCorridorSequence_Implementation(AVELPlayer* player) {}

AK40SecurityCorridorKillerCameraDolly::AK40SecurityCorridorKillerCameraDolly()
{
	_survivorHuskAnimInstanceClass = nullptr;
}

AK40SecurityCorridorHusk* AK40SecurityCorridorKillerCameraDolly::GetSurvivorHusk() const
{
	return nullptr;
}

AK40SecurityCorridorSurvivorCameraDolly::AK40SecurityCorridorSurvivorCameraDolly() {}

AK40SecurityCorridorHusk::AK40SecurityCorridorHusk() {}

UAkComponent* AK40SecurityCorridorHusk::GetHuskAudioComponent()
{
	return nullptr;
}

UCustomizedAudioComponent* AK40SecurityCorridorHusk::GetKillerCustomizedAudioComponent() const
{
	return nullptr;
}

UCustomizedAudioComponent* AK40SecurityCorridorHusk::GetSurvivorCustomizedAudioComponent() const
{
	return nullptr;
}

UAnimMontage* AK40SecurityCorridorHusk::PlayMontage(FAnimationMontageDescriptor animMontageID, float playRate, bool isFollower)
{
	return nullptr;
}

UK40SecurityCorridorInteraction::UK40SecurityCorridorInteraction() {}

UK40SurvivorInOfficeStatusEffect::UK40SurvivorInOfficeStatusEffect() {}

UK40SurvivorHuskAnimInstance::UK40SurvivorHuskAnimInstance() {}
