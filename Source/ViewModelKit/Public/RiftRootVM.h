/*
 * Gathers the state of the rift screen in notifying fields: availability flags, the identity and
 * dates of the rift, the player's progress and a list of tier view models.
 * OnRiftTransitionRequested is the one action that Blueprint can start here; the rest is state.
 */
#pragma once

#include "CoreMinimal.h"
#include "RiftTierProgressInfo.h"
#include "ViewModelBase.h"
#include "RiftRootVM.generated.h"

class URiftTierRewardsVM;

// The rift screen: the current rift and its dates, the player's tier and stars, and
// the tiers; tiers count from 1.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API URiftRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRiftTransitionRequested);

	URiftRootVM();

	UFUNCTION(BlueprintCallable)
	void OnRiftTransitionRequested() const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isKillswitched;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isRiftActive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _hasSeenNewRift;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FString _currentRiftId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FText _currentRiftName;

	// FDateTime carries no time zone, so writer and reader have to agree on one before this is
	// compared with the current time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FDateTime _nextRiftStartTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FDateTime _currentRiftEndTime;

	// FDateTime has no empty state and _nextRiftStartTime holds some date regardless, so this flag
	// is what can say that no rift follows.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _hasNextRift;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _currentTier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _maxTier;

	// The members of the struct are not FieldNotify themselves, so a change to either star count
	// has to be announced through this field.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FRiftTierProgressInfo _currentTierProgressInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _hasPremiumPass;

	// An int32, whereas a tier's own view model stores its type as ETierType.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	int32 _currentTierType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isInfiniteTier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isInMatchmakingSoftlock;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TArray<URiftTierRewardsVM*> _rewardTiersData;
};
