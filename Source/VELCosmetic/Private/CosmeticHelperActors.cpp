/*
 * Defines the constructors and accessors of the base, player, survivor and killer cosmetic actors.
 * The object getters return null and the boolean queries return false, so callers must handle both
 * results.
 */
#include "BaseKillerCosmeticHelperActor.h"
#include "CosmeticHelperActor.h"
#include "SurvivorCosmeticHelperActor.h"
#include "VELPlayerCosmeticHelperActor.h"

// UObject storage is zeroed before the constructor runs, so members without an initialiser start
// null, false or zero.
ACosmeticHelperActor::ACosmeticHelperActor() {}

void ACosmeticHelperActor::SetLinkedActor(AActor* actor) {}

AActor* ACosmeticHelperActor::GetActor() const
{
	// The result does not depend on SetLinkedActor having been called; test it before use.
	return nullptr;
}

UAkComponent* ACosmeticHelperActor::GetAudioComponent() const
{
	return nullptr;
}

AVELPlayerCosmeticHelperActor::AVELPlayerCosmeticHelperActor() {}

UCustomizedSkeletalMesh* AVELPlayerCosmeticHelperActor::GetCustomizedSkeletalMesh() const
{
	return nullptr;
}

UMaterialHelper* AVELPlayerCosmeticHelperActor::GetMaterialHelper() const
{
	return nullptr;
}

AVELPlayer* AVELPlayerCosmeticHelperActor::GetPlayer() const
{
	return nullptr;
}

bool AVELPlayerCosmeticHelperActor::IsLocallyObserved() const
{
	return false;
}

ASurvivorCosmeticHelperActor::ASurvivorCosmeticHelperActor() {}

ASurvivor* ASurvivorCosmeticHelperActor::GetSurvivor() const
{
	return nullptr;
}

void ASurvivorCosmeticHelperActor::SetCosmeticActivated(bool isActivated) {}

bool ASurvivorCosmeticHelperActor::ShouldCosmeticBeActivated() const
{
	// Reads no member, so the answer is the same with or without a survivor.
	return false;
}

void ASurvivorCosmeticHelperActor::OnSurvivorActorEndPlay(AActor* actor, TEnumAsByte<EEndPlayReason::Type> endPlayReason) {}

// No audio component is made here: the killer's own actors bring theirs.
ABaseKillerCosmeticHelperActor::ABaseKillerCosmeticHelperActor() {}
