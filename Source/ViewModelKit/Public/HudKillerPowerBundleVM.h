/*
 * Gathers the view models of one power set so that a widget can reach them from a single object.
 * It holds references only; each part keeps its own state and announces its own changes.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudKillerPowerBundleVM.generated.h"

class UHudAddonLoadoutPartVM;
class UHudPowerLoadoutPartVM;

// The killer's equipped power with its two add-ons and its secondary and tertiary powers.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudKillerPowerBundleVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudKillerPowerBundleVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudPowerLoadoutPartVM* KillerEquippedPowerVM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudAddonLoadoutPartVM* KillerEquippedAddon1VM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudAddonLoadoutPartVM* KillerEquippedAddon2VM;

	// Adding or removing an element in place does not announce the field by itself. Assign the
	// whole array or broadcast the field, or bound lists keep showing the old elements.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPowerLoadoutPartVM*> SecondaryPowerVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPowerLoadoutPartVM*> TertiaryPowersVM;
};
