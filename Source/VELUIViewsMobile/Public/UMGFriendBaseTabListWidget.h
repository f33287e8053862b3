#pragma once

#include "CoreMinimal.h"
#include "UMGBaseTabListWidget.h"
#include "UMGFriendBaseTabListWidget.generated.h"

// Base of the friends screen's tab pages.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGFriendBaseTabListWidget : public UUMGBaseTabListWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGFriendBaseTabListWidget();
};
