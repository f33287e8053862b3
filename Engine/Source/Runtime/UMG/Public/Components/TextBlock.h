/*
 * Declares the text widget, which adds nothing but a constructor to the base widget.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "TextBlock.generated.h"

// Shows a text.
UCLASS(BlueprintType)
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
