/*
 * Provides a separate Blueprint base for inbox models, with no added fields.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "InboxRootUIModel.generated.h"

// The inbox.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UInboxRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UInboxRootUIModel();
};
