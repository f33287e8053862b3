/*
 * Carries what a widget needs to show one outfit part: its category, icon and name.
 */
#pragma once

#include "CoreMinimal.h"
#include "ECustomizationCategory.h"
#include "ViewModelBase.h"
#include "OutfitPartInfoVM.generated.h"

// One part of an outfit as an outfit's composition lists it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UOutfitPartInfoVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UOutfitPartInfoVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ECustomizationCategory _category;

	// A plain string path, not a soft reference, so the engine does not track the asset through
	// it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _iconPath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _displayName;
};
