/*
 * Forms the common base of the killer's and the survivors' entries; being abstract, it is not
 * instantiated itself. It ties a player and that player's state to a view model, keeps sub-models
 * both as a flat list and grouped by id, and has a handler for changes of game state.
 */
#pragma once

#include "CoreMinimal.h"
#include "EGameState.h"
#include "HudPlayerSubUIModelKitContainer.h"
#include "UObject/Object.h"
#include "HudPlayerBaseUIModel.generated.h"

class AVELPlayer;
class AVELPlayerState;
class UHudPlayerBaseSubUIModel;
class UHudPlayerBaseVM;

// One player's entry in the players section of the display: the player, its view model and its sub-models.
UCLASS(Abstract, BlueprintType, Blueprintable)
class UIMODELKIT_API UHudPlayerBaseUIModel : public UObject
{
	GENERATED_BODY()

public:
	UHudPlayerBaseUIModel();

private:
	// The player state is passed along with the new game state, so it can be compared with
	// _boundPlayerState.
	UFUNCTION(BlueprintCallable)
	void OnPlayerGameStateChanged(AVELPlayerState* playerState, const EGameState gameState);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	AVELPlayer* _boundPlayer;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	AVELPlayerState* _boundPlayerState;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPlayerBaseSubUIModel*> _subUIModelKit;

	// The container struct stands between map and array because Unreal's reflected maps do not
	// take a TArray directly as their value.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FHudPlayerSubUIModelKitContainer> _subUIModelKitFromPlayerId;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudPlayerBaseVM* _playerVM;
};
