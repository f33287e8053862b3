/*
 * Gathers one player's rating for a match: lists of signal values, signal points and emblem
 * points, and a single score.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "RatingSignalValue.h"
#include "RatingSignalPoints.h"
#include "RatingEmblemPoints.h"
#include "MMREmblemPointsDetailAnalytics.generated.h"

// The detail of one player's rating and emblem points for a match.
USTRUCT(BlueprintType)
struct FMMREmblemPointsDetailAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	FString PlayerFacetId;

	// The member has the name of its element struct without the F; that prefix keeps the two names
	// apart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	TArray<FRatingSignalValue> RatingSignalValue;

	// Kept apart from the signal values; the struct doesn't tie the two arrays by index or length.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	TArray<FRatingSignalPoints> RatingSignalPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	TArray<FRatingEmblemPoints> RatingEmblemPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMREmblemPointsDetailAnalytics")
	int32 RatingMMRScore;
};
