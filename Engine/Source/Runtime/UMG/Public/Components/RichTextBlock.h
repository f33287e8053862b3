#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "RichTextBlock.generated.h"

// Shows a text with inline styles and decorators.
UCLASS(BlueprintType)
class UMG_API URichTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	URichTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
