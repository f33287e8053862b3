#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Button.generated.h"

// A clickable widget that holds one child.
UCLASS(BlueprintType)
class UMG_API UButton : public UWidget
{
	GENERATED_BODY()

public:
	UButton(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
