/*
 * Exposes the challenge sets, the next challenge time and a sorted array of challenges for
 * binding.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeRootVM.generated.h"

class UChallengeSetVM;
class UChallengeVM;

// The challenge screen: its sets and the time of the next challenge.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeRootVM();

	// Returns the array by value, so reordering the result leaves the stored sets alone, but its
	// pointers still refer to the shared challenge objects.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	TArray<UChallengeVM*> GetSortedChallenges() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeSetVM*> _challengeSets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _nextChallengeTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isKillswitched;
};
