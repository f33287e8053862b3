/*
 * Holds two friend counts and offers a notification state that widgets can bind to like a field.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "FriendsRootVM.generated.h"

// The friends panel's counters.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UFriendsRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UFriendsRootVM();

	// A function has no stored value to watch: its bindings refresh only when this field itself is
	// broadcast.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool GetFriendsNotificationsState() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _connectedFriendsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _receivedFriendRequestsCount;
};
