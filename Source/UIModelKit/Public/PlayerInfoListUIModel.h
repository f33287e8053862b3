/*
 * Declares the handlers for match events and the per-player caches, which are keyed by string and
 * left out of saved data.
 */
#pragma once

#include "CoreMinimal.h"
#include "EControlMode.h"
#include "SkillCollectionReferences.h"
#include "UIModelBase.h"
#include "PlayerInfoListUIModel.generated.h"

class ASurvivor;
class UHUDLevelReadyToPlayEventWrapper;
class UPlayerInfoVM;

// The list of the match's players.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UPlayerInfoListUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UPlayerInfoListUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnControlModeChanged(EControlMode controlMode);

	UFUNCTION(BlueprintCallable)
	void OnGameEnded();

	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// Both arguments have the same type, so swapping them still compiles; the new one comes first.
	UFUNCTION(BlueprintCallable)
	void OnObsessionChanged(ASurvivor* newObsession, ASurvivor* previousObsession);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, UPlayerInfoVM*> _cachedPlayerInfoListData;

	// The value type has no fields, so an entry tells no more than that its key is present.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FSkillCollectionReferences> _skillCollectionReferencesData;

	// As a reflected property, this reference keeps the wrapper from being garbage collected while
	// the model lives.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
