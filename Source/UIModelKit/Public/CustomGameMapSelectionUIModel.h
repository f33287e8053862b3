#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "CustomGameMapSelectionUIModel.generated.h"

// The map selection of a custom game.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UCustomGameMapSelectionUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UCustomGameMapSelectionUIModel();
};
