/*
 * Constructs the level, rank, prestige and profile models. The exit request has an empty body, so
 * calling it ends nothing.
 */
#include "PlayerLevelVM.h"
#include "PlayerProfileRootVM.h"
#include "PlayerRankVM.h"
#include "PrestigeVM.h"
#include "PublicPlayerProfileVM.h"

UPlayerLevelVM::UPlayerLevelVM() {}

UPlayerRankVM::UPlayerRankVM()
{
	_rankName = TEXT("");
}

UPrestigeVM::UPrestigeVM() {}

UPublicPlayerProfileVM::UPublicPlayerProfileVM()
{
	_playerName = FText::GetEmpty();
}

UPlayerProfileRootVM::UPlayerProfileRootVM() {}

void UPlayerProfileRootVM::OnExitGameRequested() const {}
