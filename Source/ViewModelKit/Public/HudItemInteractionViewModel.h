/*
 * Links the display to the bundle it shows and keeps its visibility apart, so it can be hidden
 * without dropping the bundle.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudItemInteractionViewModel.generated.h"

class UHudLoadoutItemBundleViewModel;

// The item-interaction display, which shows one item bundle.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudItemInteractionViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudItemInteractionViewModel();

	// Replacing the bundle notifies this field; changes within it do not.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	UHudLoadoutItemBundleViewModel* ItemBundleViewModel;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isVisible;
};
