#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "VerticalBox.generated.h"

// A panel that lays out its children in a column.
UCLASS(BlueprintType)
class UMG_API UVerticalBox : public UWidget
{
	GENERATED_BODY()

public:
	UVerticalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
