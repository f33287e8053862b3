/*
 * Defines constructors for the HUD's root models and the handlers that some of them have. The
 * handlers have empty bodies: they accept their arguments, touch no member and call nothing. Only
 * two constructors do any work, giving a power name and two object pointers their starting values.
 * The models do not call each other, so this code sets no order among them.
 */
#include "HudAimingCrosshairRootUIModel.h"
#include "HudEndGameCollapseRootUIModel.h"
#include "HudGameStateRootUIModel.h"
#include "HudK16PeekingPromptsUIModel.h"
#include "HudK23PowerAddon01ReticleUIModel.h"
#include "HudK23StyleRankUIModel.h"
#include "HudKillerEquippedPowerRootUIModel.h"
#include "HudMatchResultRootUIModel.h"
#include "HudObjectivesRootUIModel.h"
#include "HudObservedPlayerRootUIModel.h"
#include "HudPingStatusRootUIModel.h"
#include "HudSkillCheckRootUIModel.h"
#include "HudSurrenderNotificationRootUIModel.h"
#include "HudTestBuildFlagRootUIModel.h"
#include "StaminaBarRootUIModel.h"

UHudAimingCrosshairRootUIModel::UHudAimingCrosshairRootUIModel() {}

void UHudAimingCrosshairRootUIModel::BindToPlayerAimingCrosshair() {}

UHudEndGameCollapseRootUIModel::UHudEndGameCollapseRootUIModel() {}

UHudGameStateRootUIModel::UHudGameStateRootUIModel() {}

void UHudGameStateRootUIModel::OnLevelReadyToPlay() {}

UHudK16PeekingPromptsUIModel::UHudK16PeekingPromptsUIModel() {}

void UHudK16PeekingPromptsUIModel::HandleBestPlayerInteractionsChanged() {}

void UHudK16PeekingPromptsUIModel::OnLevelReadyToPlay() {}

void UHudK16PeekingPromptsUIModel::UpdatePeekingState(const ELeanState potentialLeanState) {}

UHudK23PowerAddon01ReticleUIModel::UHudK23PowerAddon01ReticleUIModel() {}

UHudK23StyleRankUIModel::UHudK23StyleRankUIModel() {}

void UHudK23StyleRankUIModel::OnLevelReadyToPlay() {}

UHudKillerEquippedPowerRootUIModel::UHudKillerEquippedPowerRootUIModel()
{
	// NAME_None is the engine's empty name, so a new model starts with no power named. The
	// constructor also builds the class default object, from which new instances take their
	// starting property values.
	_defaultKillerPower = NAME_None;
}

void UHudKillerEquippedPowerRootUIModel::OnLevelReadyToPlay() {}

void UHudKillerEquippedPowerRootUIModel::OnLocallyObservedChanged() {}

UHudMatchResultRootUIModel::UHudMatchResultRootUIModel() {}

void UHudMatchResultRootUIModel::NotifyInParadiseOrEscaped() {}

UHudObjectivesRootUIModel::UHudObjectivesRootUIModel() {}

UHudObservedPlayerRootUIModel::UHudObservedPlayerRootUIModel() {}

void UHudObservedPlayerRootUIModel::OnLevelReadyToPlay() {}

UHudPingStatusRootUIModel::UHudPingStatusRootUIModel() {}

UHudSkillCheckRootUIModel::UHudSkillCheckRootUIModel()
{
	// Both pointers start null, so code that reads them must allow for null. The three handlers
	// below leave them as they are.
	_observedPlayer = nullptr;
	_skillCheckComponent = nullptr;
}

void UHudSkillCheckRootUIModel::OnLevelReady() {}

void UHudSkillCheckRootUIModel::OnObservedPlayerChanged() {}

void UHudSkillCheckRootUIModel::OnObservedPlayerReplacedByBot() {}

UHudSurrenderNotificationRootUIModel::UHudSurrenderNotificationRootUIModel() {}

void UHudSurrenderNotificationRootUIModel::OnLevelReady() {}

void UHudSurrenderNotificationRootUIModel::OnSurrenderTypeAvailable(ESurrenderType surrenderType) {}

UHudTestBuildFlagRootUIModel::UHudTestBuildFlagRootUIModel() {}

UStaminaBarRootUIModel::UStaminaBarRootUIModel() {}

void UStaminaBarRootUIModel::OnLevelReadyToPlay() {}

// Reads neither argument, so a null component makes no difference here.
void UStaminaBarRootUIModel::OnStaminaValueChanged(UChargeableComponent* chargeableComponent, float value) {}
