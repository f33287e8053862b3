#pragma once

#include "CoreMinimal.h"
#include "UMGPageScrollWidget.h"
#include "UMGGridPageScrollWidget.generated.h"

// The grid form of the page list.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGGridPageScrollWidget : public UUMGPageScrollWidget
{
	GENERATED_BODY()

public:
	UUMGGridPageScrollWidget();
};
