/*
 * Display state for a bound widget, with no method beyond the constructor: the code that feeds it
 * writes the fields, and bindings react. FieldNotify announces each field separately, so a binding
 * that reads two of them can run between the two writes.
 */
#pragma once

#include "CoreMinimal.h"
#include "EStyleRank.h"
#include "ViewModelBase.h"
#include "HudK23StyleRankViewModel.generated.h"

// The K23 killer's style rank with its decay timing, the power charge and the main-event flag.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudK23StyleRankViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudK23StyleRankViewModel();

private:
	// No declared setter moves the current rank here, so a writer that changes the rank updates
	// both fields.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EStyleRank _previousStyleRank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EStyleRank _currentStyleRank;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _currentIncrementRatio;

	// Elapsed, remaining and total time are stored apart and no declared method derives one from
	// another. With a total of 10 and 4 elapsed, the writer supplies the remaining 6 itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _elapsedDecayTimeSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _remainingDecayTimeSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _totalDecayTimeSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isDecayActive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _powerChargePercent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isInMainEvent;
};
