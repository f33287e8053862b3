/*
 * Holds the level-ready wrapper and a matching handler, but no pointer to the observed player.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudObservedPlayerRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of the observed player.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudObservedPlayerRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudObservedPlayerRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// Keeps the wrapper alive for as long as this model is itself reachable by the garbage
	// collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;
};
