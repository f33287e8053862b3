/*
 * Inherits all its behaviour from the base model and declares just a constructor.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "TomesRootUIModel.generated.h"

// Tomes.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UTomesRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UTomesRootUIModel();
};
