/*
 * Event record on the cheat base: a type string, two numbered sets of general-purpose fields, each
 * with a string, an integer and a floating variant, and a position.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseCheatAnalytics.h"
#include "SuspiciousBehaviourAnalytics.generated.h"

// A suspicious behaviour of the requesting player.
USTRUCT(BlueprintType)
struct FSuspiciousBehaviourAnalytics : public FBaseCheatAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	FString Type;

	// No marker tells which variant of a set is filled, so an unused one looks the same as one
	// holding zero or empty text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	FString ExtraField1String;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	int64 ExtraField1Integer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	double ExtraField1Floating;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	FString ExtraField2String;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	int64 ExtraField2Integer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	double ExtraField2Floating;

	// The coordinates are whole numbers, so the fraction of a position is lost when it is stored
	// here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	int32 CoordinateX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	int32 CoordinateY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SuspiciousBehaviourAnalytics")
	int32 CoordinateZ;
};
