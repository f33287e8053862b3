/*
 * Pairs a localizable name with an icon reference, so that an ability can point at its category
 * through one bindable object.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "PowerAbilityCategoryVM.generated.h"

class UTexture2D;

// The category of a power's ability: its name and icon.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPowerAbilityCategoryVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPowerAbilityCategoryVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _name;

	// Holds the path of the texture; the image still has to be loaded before it can be drawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;
};
