#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WidgetAnimation.generated.h"

// An animation authored in a widget Blueprint; user widgets play them by name.
UCLASS(BlueprintType)
class UMG_API UWidgetAnimation : public UObject
{
	GENERATED_BODY()

public:
	UWidgetAnimation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
