/*
 * Holds the level-ready wrapper and offers a parameterless handler for the same moment.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudGameStateRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of the state of the match.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudGameStateRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudGameStateRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// A forward declaration is enough for this pointer; code that calls into the wrapper has to
	// include its header.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
