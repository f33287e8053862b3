/*
 * Feeds the crosshair widget two values, each notified on its own, so a widget may see a new state
 * before the matching progress.
 */
#pragma once

#include "CoreMinimal.h"
#include "EAimingCrosshairState.h"
#include "ViewModelBase.h"
#include "HudAimingCrosshairRootVM.generated.h"

// The state and progress of the aiming crosshair.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudAimingCrosshairRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudAimingCrosshairRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	EAimingCrosshairState _state;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float _progress;
};
