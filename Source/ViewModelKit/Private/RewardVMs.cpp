/*
 * Constructs the reward and rift models.
 */
#include "ItemWrapperVM.h"
#include "PerkRewardVM.h"
#include "RewardVM.h"
#include "RiftRootVM.h"
#include "RiftTierProgressInfo.h"
#include "RiftTierRewardsVM.h"

URiftRootVM::URiftRootVM()
{
	_currentRiftId = TEXT("");
	_currentRiftName = FText::GetEmpty();
	// Tiers count from 1, up to a starting maximum of 100.
	_currentTier = 1;
	_maxTier = 100;
}

void URiftRootVM::OnRiftTransitionRequested() const {}

URiftTierRewardsVM::URiftTierRewardsVM() {}

FRiftTierProgressInfo::FRiftTierProgressInfo()
{
	_currentStars = 0;
	// Zero stars per tier means a progress division needs a guard.
	_starsPerTier = 0;
}

URewardVM::URewardVM() {}

UPerkRewardVM::UPerkRewardVM() {}

UItemWrapperVM::UItemWrapperVM() {}
