/*
 * Flattens one attack into a single row: who hit whom in which match, the timing, the verdict, the
 * limits that applied and the positions of both sides. The verdict is an overall flag plus
 * separate flags for distance and collision, so a rejected hit can be traced to the test that
 * failed. Positions are spread over X, Y and Z floats, which keeps the record free of nested
 * structs.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "DetailedHitAnalytics.generated.h"

// One attack hit and how it was validated.
USTRUCT(BlueprintType)
struct FDetailedHitAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	FString InstigatorFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	FString TargetFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float Ping;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float HitTimestamp;

	// Stored independently of the distance and collision flags; nothing here forces it to agree
	// with them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	bool IsValidHit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	bool IsValidDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	bool IsValidCollision;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float RecorderCacheTimespan;

	// Kept in the same row as the measured Distance, so the two can be compared without knowing
	// the settings in force at the time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float MaximumDistance;

	// Worth recording with the result, since inflating a capsule makes a collision test more
	// lenient.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float CapsuleInflation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	FString InstigatorName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	FString HitPrimitiveName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorCoordinateX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorCoordinateY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorCoordinateZ;

	// Named by axis, not as pitch, yaw and roll. Unreal's FRotator::Euler() returns roll in X,
	// pitch in Y and yaw in Z, while FRotator declares pitch, yaw, roll, so copying its members in
	// order would give a different mapping.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorRotationX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorRotationY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float InstigatorRotationZ;

	// A single float, so it cannot hold a position; the target's position is in the three fields
	// that follow.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float TargetLocationInstigatorTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float TargetCoordinateX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float TargetCoordinateY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float TargetCoordinateZ;

	// A value of its own that is not recomputed from the two positions. As a cross-check, the
	// straight line from (0, 0, 0) to (300, 400, 0) measures 500.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetailedHitAnalytics")
	float Distance;
};
