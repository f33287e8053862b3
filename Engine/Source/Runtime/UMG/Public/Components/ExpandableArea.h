#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "ExpandableArea.generated.h"

// A header with a body that opens and closes.
UCLASS(BlueprintType)
class UMG_API UExpandableArea : public UWidget
{
	GENERATED_BODY()

public:
	UExpandableArea(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
