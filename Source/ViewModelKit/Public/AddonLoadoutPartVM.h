#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "AddonLoadoutPartVM.generated.h"

// The add-on kind of loadout part: the common class of every add-on entry.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UAddonLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UAddonLoadoutPartVM();
};
