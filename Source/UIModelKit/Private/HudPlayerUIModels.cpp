/*
 * Defines the constructors and two event handlers of the player models; the handler bodies are
 * empty, so calling them changes nothing.
 */
#include "HudKillerUIModel.h"
#include "HudPlayerBaseUIModel.h"
#include "HudPlayersRootUIModel.h"
#include "HudSurvivorUIModel.h"

UHudPlayerBaseUIModel::UHudPlayerBaseUIModel() {}

void UHudPlayerBaseUIModel::OnPlayerGameStateChanged(AVELPlayerState* playerState, const EGameState gameState) {}

UHudKillerUIModel::UHudKillerUIModel() {}

UHudSurvivorUIModel::UHudSurvivorUIModel() {}

UHudPlayersRootUIModel::UHudPlayersRootUIModel() {}

void UHudPlayersRootUIModel::OnLevelReadyToPlay() {}
