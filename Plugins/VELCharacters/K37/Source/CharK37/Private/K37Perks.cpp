/*
 * Sets the per-level numbers of three perks and registers the state that clients need from the
 * server. Each table has three entries, index 0 to 2, so a perk level must be turned into an index
 * in that range before it is used. The affected obsession and the flag for an already opened chest
 * are changed on the server and reach clients by replication, each with a notify function to go
 * with it.
 */
#include "ChestInRangeData.h"
#include "IsPlayerOpeningAlreadyOpenedChest.h"
#include "K37P01.h"
#include "K37P02.h"
#include "K37P02_CloseChestInteraction.h"
#include "K37P03.h"
#include "UObject/CoreNet.h"

UK37P01::UK37P01()
{
	_repairSpeedStatusEffectClass = nullptr;
	// The values are negative and grow stronger with the level: added to a normal speed of 1.0,
	// -0.65 would leave 0.35 and -0.75 would leave 0.25. Entries are assigned without sizing a
	// container first, so the table must remain a fixed-size array with at least three slots.
	_repairSpeedPenalty[0] = -0.65f;
	_repairSpeedPenalty[1] = -0.7f;
	_repairSpeedPenalty[2] = -0.75f;
	_hexTotemAuraRevealRange[0] = 1200.0f;
	_hexTotemAuraRevealRange[1] = 1200.0f;
	_hexTotemAuraRevealRange[2] = 1200.0f;
}

void UK37P01::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK37P01, _currentAffectedObsession);
}

void UK37P01::Authority_OnObsessionChanged(ASurvivor* newObsession, ASurvivor* previousObsession) {}

float UK37P01::GetHexTotemAuraRevealRangeAtLevel() const
{
	return 0.0f;
}

float UK37P01::GetRepairSpeedPenaltyValueAtLevel() const
{
	return 0.0f;
}

void UK37P01::OnRep_CurrentAffectedObsession() {}

UK37P02::UK37P02()
{
	_survivorRevealAuraStatusEffectClass = nullptr;
	_enableKillerInteractionStatusEffectClass = nullptr;
	_closeChestKillerInteraction = nullptr;
	// This is the one table of the perk that varies by level, losing ten seconds per step. The
	// aura range and duration are equal at all three levels but still stored per level, so a
	// change meant for every level needs three edits.
	_cooldownDuration[0] = 110.0f;
	_cooldownDuration[1] = 100.0f;
	_cooldownDuration[2] = 90.0f;
	_chestAuraRevealRange[0] = 1300.0f;
	_chestAuraRevealRange[1] = 1300.0f;
	_chestAuraRevealRange[2] = 1300.0f;
	_chestAuraRevealDuration[0] = 3.0f;
	_chestAuraRevealDuration[1] = 3.0f;
	_chestAuraRevealDuration[2] = 3.0f;
}

void UK37P02::Authority_OnChestIsOpenedChanged(bool isOpened, ASearchable* chest) {}

void UK37P02::Authority_OnCloseChestInteractionFinished(AVELPlayer* player, bool hasInteractionStarted) {}

void UK37P02::Authority_OnCoolDownTimerDone() {}

void UK37P02::Authority_PlayerInRangeFromChestChanged(AActor* player, const bool isInRange, ASearchable* chest) {}

float UK37P02::GetChestAuraRevealDuration() const
{
	return 0.0f;
}

float UK37P02::GetChestAuraRevealRange() const
{
	return 0.0f;
}

float UK37P02::GetCooldownDurationAtLevel() const
{
	return 0.0f;
}

FChestInRangeData::FChestInRangeData() {}

UIsPlayerOpeningAlreadyOpenedChest::UIsPlayerOpeningAlreadyOpenedChest()
{
	_isInteractionWithChestThatHasBeenOpened = false;
}

void UIsPlayerOpeningAlreadyOpenedChest::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UIsPlayerOpeningAlreadyOpenedChest, _isInteractionWithChestThatHasBeenOpened);
}

void UIsPlayerOpeningAlreadyOpenedChest::OnRep_IsInteractionWithChestThatHasBeenOpened() {}

UK37P03::UK37P03()
{
	_blockedInteractableStatusEffectClass = nullptr;
	// Each level adds five seconds, so the third level's 20 is twice the first level's 10.
	_blockDuration[0] = 10.0f;
	_blockDuration[1] = 15.0f;
	_blockDuration[2] = 20.0f;
}

void UK37P03::Authority_OnInteractableBlockChanged(AInteractable* interactable) {}

void UK37P03::Authority_OnInteractorLockChanged(bool isLocked, AVELPlayer* player, AInteractable* interactable) {}

void UK37P03::Authority_OnMontageEnded(const FAnimationMontageDescriptor montage, bool interrupted, AVELPlayer* player) {}

float UK37P03::GetBlockDuration() const
{
	return 0.0f;
}

void UK37P03::Multicast_OnPlayerReacting_Implementation(AVELPlayer* player) {}
