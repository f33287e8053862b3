#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HUDLevelReadyToPlayEventWrapper.generated.h"

class APlayerState;

// Tells the UI models that hold it when the level is ready to play
// (FHUDOnLevelReadyToPlayDelegate).
UCLASS(Blueprintable)
class UHUDLevelReadyToPlayEventWrapper : public UObject
{
	GENERATED_BODY()

public:
	UIMODELKIT_API UHUDLevelReadyToPlayEventWrapper();

private:
	UFUNCTION(BlueprintCallable)
	void OnPlayerStateChanged(const APlayerState* playerState);
};
