/*
 * Declares a model with a constructor alone, leaving initialisation to the hooks of UUIModelBase.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudObjectivesRootUIModel.generated.h"

// The display of the objectives.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudObjectivesRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudObjectivesRootUIModel();
};
