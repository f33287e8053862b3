/*
 * Constructs the HUD status models and two skill check structs, with the structs zeroed and
 * running allowed from the start.
 */
#include "HudPingStatusRootVM.h"
#include "InteractionProgressViewModel.h"
#include "SkillCheckInfo.h"
#include "SkillCheckScaleConfig.h"
#include "StaminaBarRootVM.h"
#include "StatusEffectViewModel.h"

UHudPingStatusRootVM::UHudPingStatusRootVM() {}

UStaminaBarRootVM::UStaminaBarRootVM()
{
	_canRun = true;
}

UStatusEffectViewModel::UStatusEffectViewModel() {}

UInteractionProgressViewModel::UInteractionProgressViewModel()
{
	_message = TEXT("");
	_secondaryMessage = TEXT("");
}

void UInteractionProgressViewModel::CreateProficiencies(const TArray<UStatusEffectViewModel*> proficiencies) {}

FSkillCheckInfo::FSkillCheckInfo()
{
	// Zero lengths mean that neither the hit area nor the bonus area has any extent until filled
	// in.
	IsSpectating = false;
	IsMirrored = false;
	HitAreaStart = 0.0f;
	HitAreaLength = 0.0f;
	BonusAreaStart = 0.0f;
	BonusAreaLength = 0.0f;
	IsReversed = false;
	IsInsane = false;
}

FSkillCheckScaleConfig::FSkillCheckScaleConfig()
{
	// The scales start at 0, not 1: a size of 100 multiplied by an unfilled scale gives 0.
	HudScale = 0.0f;
	SkillCheckScale = 0.0f;
}
