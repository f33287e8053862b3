#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "ItemLoadoutPartVM.generated.h"

// The item kind of loadout part.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UItemLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UItemLoadoutPartVM();
};
