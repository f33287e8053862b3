/*
 * Stores the raw progress numbers of an objective and offers text, whole-number and fractional
 * readings as bindable functions.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeObjectiveProgressionVM.generated.h"

// The progress values of one objective.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeObjectiveProgressionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeObjectiveProgressionVM();

	// The getters are separate fields to the binding system, so storing new numbers does not
	// refresh widgets bound to them unless their own change is broadcast too.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	FText GetObjectiveProgressText() const;

	// An int32 can carry only whole percentages; the fraction getter returns a float for finer
	// steps.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	int32 GetObjectiveProgressionPercentage() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	int32 GetObjectiveProgressionNeeded() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	float GetObjectiveProgressFraction() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _objectiveId;

	// Kept apart from _progress so that a gain can be told from a total: 3 before and 5 now is a
	// gain of 2.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _previousProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _progress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _objective;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCommunityObjective;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<int32> _neededProgression;
};
