/*
 * Represents one challenge: objectives and rewards as references, state as plain flags, and
 * progress through two calculating getters. The flags are independent booleans, so the type itself
 * permits combinations such as locked and completed together.
 */
#pragma once

#include "CoreMinimal.h"
#include "EChallengeSetType.h"
#include "EChallengeType.h"
#include "ViewModelBase.h"
#include "ChallengeVM.generated.h"

class UChallengeObjectiveVM;
class UItemWrapperVM;

// One challenge with its objectives, rewards and flags.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeVM();

	// Progress is stored in the objectives' progression objects, so a change there does not by
	// itself refresh widgets bound to these two getters; this object must broadcast them as well.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	TArray<int32> CalculateProgressionPercentage() const;

	// Gives one number where the getter above gives an array, which suits a widget with a single
	// value to show.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	int32 CalculateMaxProgressionPercentage() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _challengeOrder;

	// A separate copy of a value that UChallengeSetVM also stores, so changing one leaves the
	// other as it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EChallengeSetType _challengeSetType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeObjectiveVM*> _objectives;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UItemWrapperVM*> _rewards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EChallengeType _challengeType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isFollowed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNew;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSuggested;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCompleted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventFrameLabel;

	// Refers to a challenge by id and not by pointer, so it must be looked up, and the lookup can
	// find nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _requiredChallengeId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCommunityObjective;
};
