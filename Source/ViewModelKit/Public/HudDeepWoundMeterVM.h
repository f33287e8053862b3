#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubVM.h"
#include "HudDeepWoundMeterVM.generated.h"

// The meter of a survivor's deep wound.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudDeepWoundMeterVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UHudDeepWoundMeterVM();
};
