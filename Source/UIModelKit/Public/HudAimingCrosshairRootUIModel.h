/*
 * Pairs a binding step for the crosshair with the level-ready wrapper, and opens both to
 * Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudAimingCrosshairRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;

// The display of the aiming crosshair.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudAimingCrosshairRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudAimingCrosshairRootUIModel();

private:
	// Has no parameters, so the caller cannot choose which player is bound.
	UFUNCTION(BlueprintCallable)
	void BindToPlayerAimingCrosshair();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyWrapper;
};
