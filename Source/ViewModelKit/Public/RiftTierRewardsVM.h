/*
 * Describes one tier by number, type, progress, two state flags and two reward lists; the rift
 * screen keeps an array of these. Free and premium rewards are separate lists, and a single flag
 * tells whether premium is unlocked.
 */
#pragma once

#include "CoreMinimal.h"
#include "ETierType.h"
#include "ViewModelBase.h"
#include "RiftTierRewardsVM.generated.h"

class UItemWrapperVM;

// One tier of the rift with its free and premium rewards.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API URiftTierRewardsVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	URiftTierRewardsVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _tier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ETierType _tierType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _tierProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isPremiumUnlocked;

	// Says per tier what the root's _currentTier says by number. When the current tier moves from
	// 3 to 4, the root's number and the flags on both tier 3 and tier 4 have to change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCurrentTier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UItemWrapperVM*> _freeRewards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UItemWrapperVM*> _premiumRewards;
};
