#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "EditableTextBox.generated.h"

// A one-line text field the user types into.
UCLASS(BlueprintType)
class UMG_API UEditableTextBox : public UWidget
{
	GENERATED_BODY()

public:
	UEditableTextBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
