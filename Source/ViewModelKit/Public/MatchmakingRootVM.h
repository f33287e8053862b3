/*
 * Groups the lobby's player entries into lists, keeps the local player's entry in a field of its
 * own, and offers the screen's requests to widgets. Adding a bot needs a slot number; the other
 * three requests take no argument. The request methods are const, so raising one cannot assign
 * this object's fields directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "MatchmakingRootVM.generated.h"

class ULobbyPlayerProfileVM;

// The lobby and matchmaking screen: the player cards of each side, the local
// player's card and the reported players, with the screen's requests.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UMatchmakingRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAddBotRequested, const int32, slot);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPartyLeaveRequested);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSwapLocalPlayerRoleRequested);
	// The handler gets the local player's entry as a pointer to const, so it can read the entry
	// but not change it through this argument. The widget passes nothing.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(
		FOnTogglePlayerReadyStateRequested, const ULobbyPlayerProfileVM*, localLobbyPlayerProfileVM);

	UMatchmakingRootVM();

	// Computed on call, so whoever changes what the size depends on must also broadcast this
	// function, or bound widgets keep the old number.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	int32 GetPartySize() const;

	UFUNCTION(BlueprintCallable)
	void OnAddBotRequested(const int32 slotIndex) const;

	UFUNCTION(BlueprintCallable)
	void OnPartyLeaveRequested() const;

	UFUNCTION(BlueprintCallable)
	void OnSwapLocalPlayerRoleRequested() const;

	UFUNCTION(BlueprintCallable)
	void OnTogglePlayerReadyStateRequested() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerProfileVM*> _killerLobbyPlayerProfileVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerProfileVM*> _survivorLobbyPlayerProfileVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerProfileVM*> _spectatorLobbyPlayerProfileVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerProfileVM*> _aggregatedLobbyPlayerProfileVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ULobbyPlayerProfileVM* _localLobbyPlayerProfileVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FString> _reportedPlayers;
};
