#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudTestBuildFlagRootUIModel.generated.h"

// The display of the flag of a test build.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudTestBuildFlagRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudTestBuildFlagRootUIModel();
};
