/*
 * Defines the matchmaking model's handlers in two groups: notices that a lobby player was added,
 * changed or removed, and requests about a slot, a profile or the local player. The bodies are
 * empty, so no order of calls matters and no lobby state changes here. Most requests carry a
 * profile pointer.
 */
#include "MatchmakingRootUIModel.h"

UMatchmakingRootUIModel::UMatchmakingRootUIModel() {}

void UMatchmakingRootUIModel::OnAddBotRequested(const int32 slot) {}

void UMatchmakingRootUIModel::OnBlockRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnEditBotRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnFriendInviteRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnHideNameRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnLobbyPlayerAdded(const FLobbyPlayerData& playerData) {}

void UMatchmakingRootUIModel::OnLobbyPlayerProfileUpdated(const FLobbyPlayerData& playerData) {}

void UMatchmakingRootUIModel::OnLobbyPlayerReadyStateChanged(const FLobbyPlayerData& playerData) {}

// Identifies the player by role and id, where the other lobby notices pass the whole player data.
void UMatchmakingRootUIModel::OnLobbyPlayerRemoved(const EPlayerRole playerRole, const int32 uiPlayerId) {}

void UMatchmakingRootUIModel::OnLobbyPlayerRemoveFromGroupRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnLobbyPlayerSwappedRole(const FLobbyPlayerData& playerData, const EPlayerRole previousPlayerRole) {}

void UMatchmakingRootUIModel::OnPartyLeaveRequested() {}

void UMatchmakingRootUIModel::OnPlayerCharacterIdChanged(const FLobbyPlayerData& playerData) {}

void UMatchmakingRootUIModel::OnPlayerCharacterNameChanged(const FLobbyPlayerData& playerData) {}

void UMatchmakingRootUIModel::OnReportRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnShowNameRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnSwapLocalPlayerRoleRequested() {}

// The pointer is to a const profile, so a body could read the local player's profile but not
// change it this way; the other profile requests take a mutable one.
void UMatchmakingRootUIModel::OnTogglePlayerReadyStateRequested(const ULobbyPlayerProfileVM* localLobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnUnblockRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnUnfriendRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}

void UMatchmakingRootUIModel::OnViewProfileRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM) {}
