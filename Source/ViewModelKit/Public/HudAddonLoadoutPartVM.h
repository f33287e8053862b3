/*
 * Extends the add-on view model with a state for the match and a link to a HUD view model.
 */
#pragma once

#include "CoreMinimal.h"
#include "AddonLoadoutPartVM.h"
#include "ELoadoutPartState.h"
#include "HudAddonLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// An add-on slot of the in-match loadout.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudAddonLoadoutPartVM : public UAddonLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudAddonLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ELoadoutPartState _loadoutPartState;

	// Forward declared above, so code that uses its members must include the full header.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
