#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MMRScoreCategory.generated.h"

class UMMRScoreAction;
class UMMRScoreWinThresholdData;

// A named group of scored actions, with the thresholds that turn its points into a win value.
UCLASS(Blueprintable, BlueprintType)
class VELMMRSCORE_API UMMRScoreCategory : public UObject
{
	GENERATED_BODY()

public:
	UMMRScoreCategory();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreCategory", meta = (AllowPrivateAccess = "TRUE"))
	FName _categoryName;

	// Shared between categories: an asset, not owned.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreCategory", meta = (AllowPrivateAccess = "TRUE"))
	UMMRScoreWinThresholdData* _winThresholdData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreCategory", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMMRScoreAction*> _scoreActions;
};
