#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "ClassLoadoutPartVM.generated.h"

// The loadout part that stands for a character class.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UClassLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	UClassLoadoutPartVM();
};
