#pragma once

#include "CoreMinimal.h"
#include "BaseAnalyticController.h"
#include "VELPlayer.h"
#include "PostGame_SurvivorAnalyticsController.generated.h"

// Gathers the survivors' analytics for the post-game records.
USTRUCT(BlueprintType)
struct FPostGame_SurvivorAnalyticsController : public FBaseAnalyticController
{
	GENERATED_BODY()

private:
	// Per survivor: generator repairs cancelled before the generator stopped regressing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostGame_SurvivorAnalyticsController", meta = (AllowPrivateAccess = "TRUE"))
	TMap<AVELPlayer*, int32> _survivorsCanceledGeneratorRepairBeforeRegressionStopped;
};
