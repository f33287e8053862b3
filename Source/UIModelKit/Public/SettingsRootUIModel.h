/*
 * Adds no members beyond a constructor, giving content a native class to extend.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "SettingsRootUIModel.generated.h"

// Settings.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API USettingsRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	USettingsRootUIModel();
};
