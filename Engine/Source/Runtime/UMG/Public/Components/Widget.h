#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

// Base of the elements a user interface is built from.
UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	ESlateVisibility Visibility;
};
