/*
 * Extends the perk loadout part with a display text and a reference to a node view model.
 */
#pragma once

#include "CoreMinimal.h"
#include "PerkLoadoutPartVM.h"
#include "ZovidezePerkLoadoutPartVM.generated.h"

class UZovidezeNodeVM;

// A perk on the Zovideze, with the node that holds it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UZovidezePerkLoadoutPartVM : public UPerkLoadoutPartVM
{
	GENERATED_BODY()

public:
	UZovidezePerkLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _parentTypeDisplayName;

	// Field index 30, because the perk part's own two fields take 27 and 28.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UZovidezeNodeVM* _ZovidezeNodeVM;
};
