/*
 * Pairs a level-ready handler with an unsaved reference to the wrapper for that signal, which the
 * garbage collector keeps alive while the model lives.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "TrialInfoRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// Trial information.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UTrialInfoRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UTrialInfoRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
