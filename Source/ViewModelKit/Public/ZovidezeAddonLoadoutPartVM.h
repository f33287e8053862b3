/*
 * Extends the add-on loadout part with a display text and a reference to a node view model.
 */
#pragma once

#include "CoreMinimal.h"
#include "AddonLoadoutPartVM.h"
#include "ZovidezeAddonLoadoutPartVM.generated.h"

class UZovidezeNodeVM;

// An add-on on the Zovideze, with the node that holds it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UZovidezeAddonLoadoutPartVM : public UAddonLoadoutPartVM
{
	GENERATED_BODY()

public:
	UZovidezeAddonLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentTypeDisplayName;

	// Field index 28: the inherited fields take 0 to 26 and _parentTypeDisplayName takes 27.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UZovidezeNodeVM* _ZovidezeNodeVM;
};
