/*
 * Groups challenges under a title, with an order value and a pair of dates.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "ChallengeListVM.generated.h"

class UChallengeVM;

// One dated list of challenges within a set.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeListVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeListVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _listId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _listTitle;

	// Holds references, not copies: a change inside a challenge is announced by that challenge and
	// not by this array.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeVM*> _challenges;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _listOrder;

	// FDateTime stores no time zone, so both dates must use the same clock as the time they are
	// compared with.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _startDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _endDate;
};
