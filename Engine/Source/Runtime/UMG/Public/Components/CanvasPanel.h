#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "CanvasPanel.generated.h"

// A panel that places its children at given positions.
UCLASS(BlueprintType)
class UMG_API UCanvasPanel : public UWidget
{
	GENERATED_BODY()

public:
	UCanvasPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
