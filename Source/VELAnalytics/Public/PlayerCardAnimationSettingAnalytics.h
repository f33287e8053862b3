/*
 * A single-value record: it adds one text setting to the inherited identity and leaves the set of
 * valid settings to its producer.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PlayerCardAnimationSettingAnalytics.generated.h"

// The animation setting of the player card.
USTRUCT(BlueprintType)
struct FPlayerCardAnimationSettingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerCardAnimationSettingAnalytics")
	FString AnimationSetting;
};
