#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "NamedSlot.generated.h"

// A place in a user widget that its users fill with content.
UCLASS(BlueprintType)
class UMG_API UNamedSlot : public UWidget
{
	GENERATED_BODY()

public:
	UNamedSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
