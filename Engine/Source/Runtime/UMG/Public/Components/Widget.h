#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

// Base of the elements a user interface is built from. A widget belongs to the
// widget that holds it, so references to widgets are instanced.
UCLASS(Abstract, BlueprintType, DefaultToInstanced)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	ESlateVisibility Visibility;
};
