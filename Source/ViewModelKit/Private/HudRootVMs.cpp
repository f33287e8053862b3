/*
 * Gives the HUD root models their starting state, each in its own constructor with no shared data.
 * Where a start value is a named enumerator it survives reordering of the enum, while the casts
 * from 0 follow whichever enumerator comes to hold that value.
 */
#include "HookCountData.h"
#include "HudAimingCrosshairRootVM.h"
#include "HudEndGameCollapseRootVM.h"
#include "HudGameStateRootVM.h"
#include "HudK23PowerAddon01ReticleRootVM.h"
#include "HudK23StyleRankViewModel.h"
#include "HudMatchResultRootVM.h"
#include "HudObjectivesRootVM.h"
#include "HudObservedPlayerRootVM.h"
#include "HudSkillCheckRootVM.h"
#include "HudTestBuildFlagRootVM.h"

UHudSkillCheckRootVM::UHudSkillCheckRootVM()
{
	_requestedAction = ESkillCheckWidgetAction::None;
	_progress = 0.0f;
	_isBonus = false;
}

UHudTestBuildFlagRootVM::UHudTestBuildFlagRootVM()
{
	_testBuildType = ETestBuildType(0);
	_flagPosition = ETestBuildFlagPosition(0);
}

FHookCountData::FHookCountData()
{
	// Both counts start at zero, so a ratio of current to maximum needs a guard.
	MaxHooks = 0;
	CurrentHooks = 0;
}

UHudEndGameCollapseRootVM::UHudEndGameCollapseRootVM()
{
	// Starts full at 1.0, unlike the skill check's progress, which starts at 0.
	_currentProgress = 1.0f;
}

UHudGameStateRootVM::UHudGameStateRootVM() {}

UHudMatchResultRootVM::UHudMatchResultRootVM()
{
	// The result starts as still in game, so no outcome is shown as decided before one is set.
	_survivorResult = EGameState::InGame;
}

FText UHudMatchResultRootVM::GetMatchResultText() const
{
	return FText::GetEmpty();
}

UHudObjectivesRootVM::UHudObjectivesRootVM()
{
	// Five is only the starting requirement, while the game type is still unknown.
	_requiredTotalActivatedGeneratorCount = 5;
	_gameType = EGameType::Unknown;
}

UHudObservedPlayerRootVM::UHudObservedPlayerRootVM() {}

UHudAimingCrosshairRootVM::UHudAimingCrosshairRootVM()
{
	_state = EAimingCrosshairState::Idle;
}

UHudK23PowerAddon01ReticleRootVM::UHudK23PowerAddon01ReticleRootVM() {}

UHudK23StyleRankViewModel::UHudK23StyleRankViewModel() {}
