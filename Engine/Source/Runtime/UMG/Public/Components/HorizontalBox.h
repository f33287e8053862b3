#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "HorizontalBox.generated.h"

// A panel that lays out its children in a row.
UCLASS(BlueprintType)
class UMG_API UHorizontalBox : public UWidget
{
	GENERATED_BODY()

public:
	UHorizontalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
