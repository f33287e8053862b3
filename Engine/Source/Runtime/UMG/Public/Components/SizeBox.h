#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "SizeBox.generated.h"

// A panel that gives its one child a set size.
UCLASS(BlueprintType)
class UMG_API USizeBox : public UWidget
{
	GENERATED_BODY()

public:
	USizeBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
