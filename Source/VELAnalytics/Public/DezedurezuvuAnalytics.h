/*
 * Pairs a free-text action with the Halcyon user id it was aimed at; the struct adds no field for
 * the acting user.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DezedurezuvuAnalytics.generated.h"

// A Dezedurezuvu action.
USTRUCT(BlueprintType)
struct FDezedurezuvuAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DezedurezuvuAnalytics")
	FString Action;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DezedurezuvuAnalytics")
	FString TargetHalcyonUserId;
};
