/*
 * Gives the contextual menu a concrete C++ parent for widget Blueprints; its buttons and action
 * handling come from the base class.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGBaseFriendListContextualMenuWidget.h"
#include "UMGFriendContextualMenuWidget.generated.h"

// The friends-list row's contextual menu.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGFriendContextualMenuWidget : public UUMGBaseFriendListContextualMenuWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGFriendContextualMenuWidget();
};
