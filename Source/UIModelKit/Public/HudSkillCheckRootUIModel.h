/*
 * Follows one player and that player's skill check component, and has handlers for the level
 * becoming ready, a change of observed player and a replacement by a bot. It holds the event
 * wrappers strongly but the player and the component weakly.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "UObject/WeakObjectPtr.h"
#include "HudSkillCheckRootUIModel.generated.h"

class AVELPlayer;
class UHUDLevelReadyToPlayEventWrapper;
class UHUDPlayerObserverEventWrapper;
class USkillCheck;

// The display of the skill checks of the observed player.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudSkillCheckRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudSkillCheckRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReady();

	UFUNCTION(BlueprintCallable)
	void OnObservedPlayerChanged();

	UFUNCTION(BlueprintCallable)
	void OnObservedPlayerReplacedByBot();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyWrapper;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDPlayerObserverEventWrapper* _controllerEventsWrapper;

	// A weak pointer does not keep the player alive and yields null once the player is destroyed,
	// so it has to be checked at each use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayer> _observedPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<USkillCheck> _skillCheckComponent;
};
