/*
 * Combines a level-ready handler with the event wrapper object that the model holds.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "EventMealCardRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The event meal card.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UEventMealCardRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UEventMealCardRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// AllowPrivateAccess is needed because Unreal's header tool rejects a private property that is
	// open to Blueprint without it.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyWrapper;
};
