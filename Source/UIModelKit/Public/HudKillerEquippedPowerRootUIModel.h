/*
 * Keeps two layers side by side: item data held by value, and pointers to the view models that
 * present a power. Both layers divide the power into a main part, secondary parts and tertiary
 * parts, and the view models add a bundle and two add-ons. The handlers declared here bring in two
 * occasions for change, the level becoming ready and a switch of the observed player.
 */
#pragma once

#include "CoreMinimal.h"
#include "EquippedItemData.h"
#include "PowerBundleViewData.h"
#include "UIModelBase.h"
#include "HudKillerEquippedPowerRootUIModel.generated.h"

class UHUDLevelReadyToPlayEventWrapper;
class UHudAddonLoadoutPartVM;
class UHudKillerPowerBundleVM;
class UHudPowerLoadoutPartVM;

// The display of the killer's equipped power: its items as the game reports them and the
// view models of the power bundle.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudKillerEquippedPowerRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudKillerEquippedPowerRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnLevelReadyToPlay();

	// Carries no argument, so the newly observed player has to be looked up instead of being taken
	// from the call.
	UFUNCTION(BlueprintCallable)
	void OnLocallyObservedChanged();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHUDLevelReadyToPlayEventWrapper* _levelReadyToPlayEventWrapper;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FEquippedItemData _carryingIconData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FEquippedItemData _currentPrimaryEquippedItemsData;

	// An FName compares without regard to letter case, and is NAME_None until it is set.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FName _defaultKillerPower;

	// This list and the previous one are separate arrays of values, so overwriting one leaves the
	// other as it was. To compare old with new, the old contents have to be copied across before
	// this list is refilled.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FEquippedItemData> _currentEquippedSecondaryItemsData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FEquippedItemData> _previousEquippedSecondaryItemsData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FEquippedItemData> _currentEquippedTertiaryItemsData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<FEquippedItemData> _previousEquippedTertiaryItemsData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FPowerBundleViewData _powerBundleViewData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudKillerPowerBundleVM* _killerPowerBundleVM;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudPowerLoadoutPartVM* _corePowerVM;

	// The add-ons have two fixed fields instead of an array, so a third one would need a new
	// property.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudAddonLoadoutPartVM* _addon1VM;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudAddonLoadoutPartVM* _addon2VM;

	// As a reflected array it has its elements followed by the garbage collector; without
	// UPROPERTY the view models could be freed while still listed.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPowerLoadoutPartVM*> _secondaryPowersVMs;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UHudPowerLoadoutPartVM*> _tertiaryPowerVMs;
};
