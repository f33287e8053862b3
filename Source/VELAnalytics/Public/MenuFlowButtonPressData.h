#pragma once

#include "CoreMinimal.h"
#include "MenuFlowButtonPressData.generated.h"

// One button press of the menu flow, the element type of Buttons.
USTRUCT(BlueprintType)
struct FMenuFlowButtonPressData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowButtonPressData")
	FString Button;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowButtonPressData")
	FString ButtonPressTimestamp;
};
