/*
 * Holds a set's identity, time span, tab and event presentation, and its dated lists. The path
 * down runs from the set to UChallengeListVM and on to UChallengeVM, and each level announces only
 * its own changes.
 */
#pragma once

#include "CoreMinimal.h"
#include "EChallengeSetType.h"
#include "SoftRemoteContentStoreObjectPtr.h"
#include "ViewModelBase.h"
#include "ChallengeSetVM.generated.h"

class UChallengeListVM;

// One set of challenges, shown as a tab.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeSetVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeSetVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _setId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EChallengeSetType _challengeSetType;

	// Stored separately from the dates of the lists inside, so nothing in the types keeps a list
	// within its set's span.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _startTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _endTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _tabTitle;

	// Independent of the set's position in any array; changing this number does not move the set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _tabOrder;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _rewardTrackerId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _maxCount;

	// The strong references keep the lists alive and, through the lists' own properties, their
	// challenges.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeListVM*> _challengeLists;

	// Held by value, so its header must be included above; a forward declaration would not
	// compile.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FSoftRemoteContentStoreObjectPtr _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FSoftRemoteContentStoreObjectPtr _backgroundImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FSoftRemoteContentStoreObjectPtr _rewardPopupBannerImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventFrameLabel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isNew;
};
