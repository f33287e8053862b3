#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "WidgetSwitcher.generated.h"

// A panel that shows one of its children at a time.
UCLASS(BlueprintType)
class UMG_API UWidgetSwitcher : public UWidget
{
	GENERATED_BODY()

public:
	UWidgetSwitcher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
