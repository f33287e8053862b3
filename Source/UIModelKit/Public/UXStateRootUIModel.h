#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "UXStateRootUIModel.generated.h"

// The state of the user experience.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UUXStateRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UUXStateRootUIModel();
};
