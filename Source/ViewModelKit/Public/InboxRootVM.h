/*
 * Keeps the three notification sources apart and offers a combined state and count through two
 * getters, so a badge can bind to a single value.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "InboxRootVM.generated.h"

// The inbox notifications: unread news, unread messages without rewards and
// unclaimed rewards, each as a flag and a count; a count is -1 until known.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UInboxRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UInboxRootVM();

	// FieldNotify on a function does not track what it reads: whoever changes a source field must
	// broadcast both getters too.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool GetInboxNotificationsState() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	int32 GetInboxNotificationsCount() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasUnreadNews;

	// Signed because -1 marks an unknown count. In a plain sum, counts of 3, -1 and -1 would give
	// 1 instead of 3, so test for it before adding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _unreadNewsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasRewardlessUnreadMessages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _rewardlessUnreadMessagesCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasUnclaimedRewards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _unclaimedRewardsCount;
};
