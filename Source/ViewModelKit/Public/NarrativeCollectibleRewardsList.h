#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "NarrativeCollectibleRewardsList.generated.h"

class UNarrativeCollectibleRewardVM;

// The reward view models of one collectible; it refers to them, it does not own them.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FNarrativeCollectibleRewardsList
{
	GENERATED_BODY()

	FNarrativeCollectibleRewardsList();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UNarrativeCollectibleRewardVM*> Rewards;
};
