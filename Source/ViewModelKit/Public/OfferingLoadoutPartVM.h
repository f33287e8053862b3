#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "OfferingLoadoutPartVM.generated.h"

// The offering kind of loadout part.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UOfferingLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UOfferingLoadoutPartVM();
};
