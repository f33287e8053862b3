/*
 * Gives Blueprint a distinct model class to extend, keeping no state here.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "FriendsRootUIModel.generated.h"

// Friends.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UFriendsRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UFriendsRootUIModel();
};
