#pragma once

#include "CoreMinimal.h"
#include "GameEventData.h"
#include "GameplayTagContainer.h"
#include "UObject/WeakObjectPtr.h"
#include "HUDPlayerObserverEventWrapper.generated.h"

class AVELPlayerController;

// Follows whom the local player controller observes and tells the UI models that
// hold it (FHUDOnObservedPlayerChangeDelegate, FHUDOnPlayerReplacedByBotDelegate).
UCLASS(Blueprintable)
class UHUDPlayerObserverEventWrapper : public UObject
{
	GENERATED_BODY()

public:
	UIMODELKIT_API UHUDPlayerObserverEventWrapper();

private:
	UFUNCTION(BlueprintCallable)
	void OnLocallyObservedChanged() const;

	// A game-event handler, so that it binds as a dynamic delegate.
	UFUNCTION()
	void OnPlayerReplacedByBot(const FGameplayTag gameEventType, const FGameEventData& gameEventData) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayerController> _localPlayerController;
};
