/*
 * Pairs a reward's kind with its display text for widgets to bind to. The two are separate fields
 * that notify separately, so a change of reward has to set both.
 */
#pragma once

#include "CoreMinimal.h"
#include "ENarrativeCollectibleRewardType.h"
#include "ViewModelBase.h"
#include "NarrativeCollectibleRewardVM.generated.h"

// One reward of a collectible: its kind and its text.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UNarrativeCollectibleRewardVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UNarrativeCollectibleRewardVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ENarrativeCollectibleRewardType _rewardType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _rewardText;
};
