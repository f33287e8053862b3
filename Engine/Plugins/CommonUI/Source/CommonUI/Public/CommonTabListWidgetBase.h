#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "CommonTabListWidgetBase.generated.h"

// Base of the tab lists that content builds as widget Blueprints: a row of tab buttons.
UCLASS(Abstract, Blueprintable)
class COMMONUI_API UCommonTabListWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UCommonTabListWidgetBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
