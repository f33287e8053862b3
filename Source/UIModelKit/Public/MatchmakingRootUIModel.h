/*
 * Declares the reflected entry points through which the lobby screen's model hears about roster
 * changes and player requests. The handlers are private, yet a dynamic delegate or a Blueprint
 * reaches them by name through reflection. Roster changes arrive as player data, or as a role and
 * an id for a removal, while requests from a card pass that card's view model. The class declares
 * no fields, so it keeps nothing of its own between calls.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "LobbyPlayerData.h"
#include "UIModelBase.h"
#include "MatchmakingRootUIModel.generated.h"

class ULobbyPlayerProfileVM;

// The lobby and matchmaking screen: it answers the lobby's roster events and the requests of
// the screen's root view model and of each player card.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UMatchmakingRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UMatchmakingRootUIModel();

private:
	// The parameter list is part of the binding: a delegate with a different list is refused when
	// it is processed, so change both together.
	UFUNCTION(BlueprintCallable)
	void OnAddBotRequested(const int32 slot);

	UFUNCTION(BlueprintCallable)
	void OnBlockRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnEditBotRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnFriendInviteRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnHideNameRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerAdded(const FLobbyPlayerData& playerData);

	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerProfileUpdated(const FLobbyPlayerData& playerData);

	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerReadyStateChanged(const FLobbyPlayerData& playerData);

	// A removal identifies the player by role and id, without the player data that the other
	// roster events carry.
	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerRemoved(const EPlayerRole playerRole, const int32 uiPlayerId);

	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerRemoveFromGroupRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnLobbyPlayerSwappedRole(const FLobbyPlayerData& playerData, const EPlayerRole previousPlayerRole);

	UFUNCTION(BlueprintCallable)
	void OnPartyLeaveRequested();

	UFUNCTION(BlueprintCallable)
	void OnPlayerCharacterIdChanged(const FLobbyPlayerData& playerData);

	UFUNCTION(BlueprintCallable)
	void OnPlayerCharacterNameChanged(const FLobbyPlayerData& playerData);

	UFUNCTION(BlueprintCallable)
	void OnReportRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnShowNameRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnSwapLocalPlayerRoleRequested();

	// The view model is const here, unlike in the other card handlers, so it can be read but not
	// changed through this pointer.
	UFUNCTION(BlueprintCallable)
	void OnTogglePlayerReadyStateRequested(const ULobbyPlayerProfileVM* localLobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnUnblockRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnUnfriendRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);

	UFUNCTION(BlueprintCallable)
	void OnViewProfileRequested(ULobbyPlayerProfileVM* lobbyPlayerProfileVM);
};
