/*
 * Ties an item to its add-ons and adds one visibility flag for the group.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudLoadoutItemBundleViewModel.generated.h"

class UHudLoadoutAddonViewModel;
class UHudLoadoutItemViewModel;

// An item of the in-match display with its two add-ons.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudLoadoutItemBundleViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudLoadoutItemBundleViewModel();

	// The flag is private, so this is the declared way for outside C++ code to change it;
	// Blueprints can also write the property.
	UFUNCTION(BlueprintCallable)
	void SetIsVisible(const bool isVisible);

	// Announces only that another view model was put here. A widget that shows the item's own
	// values binds to the fields of that object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UHudLoadoutItemViewModel* LoadoutItemViewModel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UHudLoadoutAddonViewModel* LoadoutAddon1ViewModel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UHudLoadoutAddonViewModel* LoadoutAddon2ViewModel;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isVisible;
};
