/*
 * Files player entries in three string-keyed maps, one for everyone and one for each role, and
 * reacts to the level becoming ready.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudPlayersRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;
class UHudKillerUIModel;
class UHudPlayerBaseUIModel;
class UHudSurvivorUIModel;

// The players section of the display: every player's entry, by role.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudPlayersRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudPlayersRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// Both role types derive from UHudPlayerBaseUIModel, so one entry can sit here and in a role
	// map; taking a player out then means removing it from both. FString keys ignore letter case
	// by default, so "ab1" and "AB1" are the same key.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudPlayerBaseUIModel*> _allPlayersUIModel;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudSurvivorUIModel*> _survivorsUIModel;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UHudKillerUIModel*> _killersUIModel;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
