/*
 * Takes in two kinds of change, in the player's interactions and in the lean state, besides the
 * level becoming ready.
 */
#pragma once

#include "CoreMinimal.h"
#include "ELeanState.h"
#include "UIModelBase.h"
#include "HudK16PeekingPromptsUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of K16's peeking prompts.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudK16PeekingPromptsUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudK16PeekingPromptsUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void HandleBestPlayerInteractionsChanged();

	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// The enum is passed by value, so its header is included above, while the wrapper class is
	// merely forward-declared.
	UFUNCTION(BlueprintCallable)
	void UpdatePeekingState(const ELeanState potentialLeanState);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
