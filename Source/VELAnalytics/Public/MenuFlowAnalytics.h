/*
 * Describes one switch between menu contexts together with the activity around it, which is nested
 * as arrays of small structs. Both element headers are included in full because the arrays hold
 * their elements by value and the reflection code needs the complete types.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MenuFlowTabData.h"
#include "MenuFlowButtonPressData.h"
#include "MenuFlowAnalytics.generated.h"

// One change of menu context.
USTRUCT(BlueprintType)
struct FMenuFlowAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString CurrentContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	bool CurrentContextIsUMG;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString PreviousContext;

	// A duration kept as a number, while the moment of the change is text, so arithmetic on the
	// two needs the text parsed first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	float TimeOnCurrentContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString ContextChangeTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString LobbyId;

	// An empty array simply means that no tab change was recorded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	TArray<FMenuFlowTabData> Tabs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	TArray<FMenuFlowButtonPressData> Buttons;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString StoreSessionGuid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MenuFlowAnalytics")
	FString LobbySessionGuid;
};
