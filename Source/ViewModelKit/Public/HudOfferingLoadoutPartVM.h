/*
 * Extends the offering view model with a reference to the shared slot state: the offering's own
 * data is inherited, while cooldowns and prompts are reached through the pointer.
 */
#pragma once

#include "CoreMinimal.h"
#include "OfferingLoadoutPartVM.h"
#include "HudOfferingLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// An offering as the in-match display shows it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudOfferingLoadoutPartVM : public UOfferingLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudOfferingLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
