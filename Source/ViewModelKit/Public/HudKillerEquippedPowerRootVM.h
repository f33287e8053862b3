/*
 * Publishes the state of the killer's power: two flags of its own, and a reference to the bundle
 * view model that holds the power and its add-ons.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudKillerEquippedPowerRootVM.generated.h"

class UHudKillerPowerBundleVM;

// The root of the killer's equipped-power display.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudKillerEquippedPowerRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudKillerEquippedPowerRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsCarrying;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool IsPrimaryPowerActive;

private:
	// Announces only a change of bundle; changes inside the bundle are announced by the bundle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudKillerPowerBundleVM* KillerPowerBundleVM;
};
