#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "TimerFlagVM.generated.h"

// A flag with a countdown, shown on store items and trial characters.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UTimerFlagVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UTimerFlagVM();
};
