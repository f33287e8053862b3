/*
 * Presents one lobby player to widgets as bindable fields and lets widgets ask for actions on that
 * player. The request methods take no arguments, because the entry they are called on already says
 * which player is meant. The nested delegate types pass that same entry on as their single
 * argument, so one handler can serve many entries and still tell them apart.
 */
#pragma once

#include "CoreMinimal.h"
#include "EConnectionQuality.h"
#include "EMatchmakingLobbyPlayerState.h"
#include "EPlayerRole.h"
#include "ViewModelBase.h"
#include "LobbyPlayerProfileVM.generated.h"

class UPublicPlayerProfileVM;

// One player's entry in the pre-match lobby, with the requests its widget can raise
// about that player; each request has a signature that its handlers match.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API ULobbyPlayerProfileVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	// Dynamic delegates bind by function name, so a handler must be a UFUNCTION whose parameter
	// list matches this one exactly.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FBlockRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FEditBotRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FFriendInviteRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FHideNameRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRemoveFromGroupRequested, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FReportRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FShowNameRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FUnblockRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FUnfriendRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FViewProfileRequestDelegate, ULobbyPlayerProfileVM*, lobbyPlayerProfileVM);

	ULobbyPlayerProfileVM();

	UFUNCTION(BlueprintCallable)
	void BlockRequest();

	UFUNCTION(BlueprintCallable)
	void EditBotRequest();

	// Has no delegate type among those above, unlike the request methods around it.
	UFUNCTION(BlueprintCallable)
	void ForceRefreshReadyState();

	UFUNCTION(BlueprintCallable)
	void FriendInviteRequest();

	UFUNCTION(BlueprintCallable)
	void HideNameRequest();

	UFUNCTION(BlueprintCallable)
	void OnRemoveFromGroupRequested();

	UFUNCTION(BlueprintCallable)
	void ReportRequest();

	UFUNCTION(BlueprintCallable)
	void SetPosition(const int32 position);

	UFUNCTION(BlueprintCallable)
	void ShowNameRequest();

	UFUNCTION(BlueprintCallable)
	void UnblockRequest();

	UFUNCTION(BlueprintCallable)
	void UnfriendRequest();

	UFUNCTION(BlueprintCallable)
	void ViewProfileRequest();

protected:
	// Protected, where the other fields are private, so derived classes can reach it. A plain C++
	// assignment notifies no binding; a change made that way must also be broadcast.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _position;

private:
	// Instanced gives each entry its own profile object instead of a shared one, and the UPROPERTY
	// reference keeps that object from being garbage collected while the entry lives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPublicPlayerProfileVM* _publicPlayerProfileVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EMatchmakingLobbyPlayerState _matchmakingPlayerState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocalPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _playerRole;

	// An FString carries no localization data, so this name does not follow a change of language
	// by itself; it has to be set again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _characterDisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isPartyLeader;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isABot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOffNetwork;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EConnectionQuality _connectionQuality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _playerId;
};
