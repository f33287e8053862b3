/*
 * Collects what the objectives widget needs: generator and hook numbers, the mode and team, and
 * flags for special states. The class declares no methods beyond its constructor, so the feeder
 * computes each value and keeps related ones in step.
 */
#pragma once

#include "CoreMinimal.h"
#include "AllGeneratorCount.h"
#include "EGameType.h"
#include "EPlayerTeam.h"
#include "HookCountData.h"
#include "ViewModelBase.h"
#include "HudObjectivesRootVM.generated.h"

// The objectives display: generators left and required, hook counts, game type,
// team and the flags of the objective state.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudObjectivesRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudObjectivesRootVM();

private:
	// Bound as a whole struct. Changing one member in place from C++ announces nothing; assign a
	// complete new value through the notifying path.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FAllGeneratorCount _remainingGeneratorCounts;

	// A requirement, not a remainder: it does not fall by itself when the remaining counts above
	// change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _requiredTotalActivatedGeneratorCount;

	// The limit to display is separate from the hook data below, so a change of limit and a change
	// of hooks are announced separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _displayedMaxHookCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FHookCountData _hookCountData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EGameType _gameType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerTeam _playerTeam;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isFinisherRazoAvailable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isFuelGenerator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isGeneratorRegressionPrevented;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isHatchOpen;

	// Independent of _isHudObjectivesVisible: neither flag changes the other, so a widget that
	// needs both has to combine them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isHookCountVisible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isHudObjectivesVisible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isUniqueHookStreakActive;
};
