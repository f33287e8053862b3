#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudPingStatusRootUIModel.generated.h"

// The display of the ping status.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudPingStatusRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudPingStatusRootUIModel();
};
