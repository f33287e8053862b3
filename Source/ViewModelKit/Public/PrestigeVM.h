/*
 * Publishes a prestige level, a progress value and a new-rewards flag as three separate notifying
 * fields, so a widget can react to one of them without listening to the others.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PrestigeVM.generated.h"

// A character's prestige level and progress.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPrestigeVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPrestigeVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _progress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNewRewardsUnlockedState;
};
