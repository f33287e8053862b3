/*
 * Constructs the models for lobby players, matchmaking, tag projections and map information. The
 * request and command methods have empty bodies, and the party size is always zero, so calls leave
 * the constructed state alone.
 */
#include "LobbyPlayerProfileVM.h"
#include "LobbyPlayerTagProjectionVM.h"
#include "LobbyPlayerTagProjectionsRootVM.h"
#include "MapInfoVM.h"
#include "MatchmakingRootVM.h"

ULobbyPlayerProfileVM::ULobbyPlayerProfileVM()
{
	_position = 0;
	// The state, role and connection quality casts use whichever enumerator has the value 0, so
	// their meaning moves if an enum is reordered.
	_matchmakingPlayerState = EMatchmakingLobbyPlayerState(0);
	_isLocalPlayer = false;
	_playerRole = EPlayerRole(0);
	_characterDisplayName = TEXT("");
	_isPartyLeader = false;
	_isABot = false;
	_isOffNetwork = false;
	_connectionQuality = EConnectionQuality(0);
	_playerId = TEXT("");
}

void ULobbyPlayerProfileVM::BlockRequest() {}

void ULobbyPlayerProfileVM::EditBotRequest() {}

void ULobbyPlayerProfileVM::ForceRefreshReadyState() {}

void ULobbyPlayerProfileVM::FriendInviteRequest() {}

void ULobbyPlayerProfileVM::HideNameRequest() {}

void ULobbyPlayerProfileVM::OnRemoveFromGroupRequested() {}

void ULobbyPlayerProfileVM::ReportRequest() {}

// The position stays at the 0 set in the constructor, whatever is passed.
void ULobbyPlayerProfileVM::SetPosition(const int32 position) {}

void ULobbyPlayerProfileVM::ShowNameRequest() {}

void ULobbyPlayerProfileVM::UnblockRequest() {}

void ULobbyPlayerProfileVM::UnfriendRequest() {}

void ULobbyPlayerProfileVM::ViewProfileRequest() {}

UMatchmakingRootVM::UMatchmakingRootVM() {}

int32 UMatchmakingRootVM::GetPartySize() const
{
	return 0;
}

// Const, like the other matchmaking requests, so it cannot assign to this model's ordinary
// members.
void UMatchmakingRootVM::OnAddBotRequested(const int32 slotIndex) const {}

void UMatchmakingRootVM::OnPartyLeaveRequested() const {}

void UMatchmakingRootVM::OnSwapLocalPlayerRoleRequested() const {}

void UMatchmakingRootVM::OnTogglePlayerReadyStateRequested() const {}

ULobbyPlayerTagProjectionsRootVM::ULobbyPlayerTagProjectionsRootVM() {}

ULobbyPlayerTagProjectionVM::ULobbyPlayerTagProjectionVM()
{
	// A scale of 1 leaves sizes unchanged, where 0 would shrink a projection to nothing.
	_scale = 1.0f;
	// Slot 0 can be a real index, so -1 marks a projection that has no slot yet.
	_slotIndex = -1;
}

UMapInfoVM::UMapInfoVM()
{
	_mapName = FText::GetEmpty();
	_subtitle = FText::GetEmpty();
	_description = FText::GetEmpty();
}
