/*
 * Adds nothing to the mobile base widget but a common parent type for tab lists.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UMGBaseTabListWidget.generated.h"

// Base of the tab lists.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGBaseTabListWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGBaseTabListWidget();
};
