/*
 * Declares an object that content builds inline inside a category. Its tracker and three
 * strategies are instanced, so they live inside the action and are copied with it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MMRScoreAction.generated.h"

// Forward declarations are enough, since the action holds just pointers to these types.
class UFloatValueStrategy;
class UMMRScoreActionValueTrackerBase;

// One scored action: what it tracks and how the tracked value becomes points.
UCLASS(Blueprintable, BlueprintType, EditInlineNew)
class VELMMRSCORE_API UMMRScoreAction : public UObject
{
	GENERATED_BODY()

public:
	UMMRScoreAction();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreAction", meta = (AllowPrivateAccess = "TRUE"))
	FName _actionName;

	// The declared type is the abstract base, so content picks a concrete tracker here; null until
	// then.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreAction", meta = (AllowPrivateAccess = "TRUE"))
	UMMRScoreActionValueTrackerBase* _actionValueTracker;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreAction", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _pointsPerValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreAction", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _maxPoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreAction", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _minPoints;
};
