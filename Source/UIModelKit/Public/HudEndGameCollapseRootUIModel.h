#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudEndGameCollapseRootUIModel.generated.h"

// The display of the end-game collapse.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudEndGameCollapseRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudEndGameCollapseRootUIModel();
};
