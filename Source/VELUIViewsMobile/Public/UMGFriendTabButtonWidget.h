#pragma once

#include "CoreMinimal.h"
#include "UMGBaseTabButtonWidget.h"
#include "UMGFriendTabButtonWidget.generated.h"

// The tab button of the friends screens.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGFriendTabButtonWidget : public UUMGBaseTabButtonWidget
{
	GENERATED_BODY()

public:
	UUMGFriendTabButtonWidget();
};
