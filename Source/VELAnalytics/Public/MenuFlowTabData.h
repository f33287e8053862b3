#pragma once

#include "CoreMinimal.h"
#include "MenuFlowTabData.generated.h"

// One tab change of the menu flow, the element type of Tabs.
USTRUCT(BlueprintType)
struct FMenuFlowTabData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowTabData")
	FString CurrentTab;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowTabData")
	FString PreviousTab;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowTabData")
	float TimeOnPreviousTab;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowTabData")
	FString TabChangeTimestamp;
};
