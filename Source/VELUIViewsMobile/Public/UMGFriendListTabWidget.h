/*
 * Splits the friends tab into three expandable lists, so each group has its own header, count and
 * open state.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGFriendBaseTabListWidget.h"
#include "UMGFriendListTabWidget.generated.h"

class UUMGExpandableListWidget;

// The friends tab: sent party invites, connected and disconnected friends.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGFriendListTabWidget : public UUMGFriendBaseTabListWidget
{
	GENERATED_BODY()

public:
	UUMGFriendListTabWidget();

protected:
	// Each list is an optional binding: a Blueprint that omits a group leaves its pointer null,
	// without affecting the other two.
	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* SentInviteToParty;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* ConnectedFriendsExpandableList;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* DisconnectedFriendsExpandableList;
};
