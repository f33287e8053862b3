#pragma once

#include "CoreMinimal.h"
#include "PerPlatformProperties.h"
#include "SignificanceStrategy.h"
#include "LinearSignificanceStrategy.generated.h"

// Significance that falls off linearly with distance, down to none at the maximum distance.
UCLASS(EditInlineNew, BlueprintType, Blueprintable)
class ULinearSignificanceStrategy : public USignificanceStrategy
{
	GENERATED_BODY()

public:
	RELEVANCEKIT_API ULinearSignificanceStrategy();

private:
	UPROPERTY(EditAnywhere, Category = "LinearSignificanceStrategy")
	FPerPlatformFloat _maxDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LinearSignificanceStrategy", meta = (AllowPrivateAccess = "TRUE"))
	bool _updateEvenIfNotRendered;
};
