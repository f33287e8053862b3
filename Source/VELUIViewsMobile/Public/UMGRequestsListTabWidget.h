/*
 * Declares a friend tab with two expandable lists as optional bindings. Either pointer is null
 * when the widget Blueprint has no child of that name and type, so test each one before use.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGFriendBaseTabListWidget.h"
#include "UMGRequestsListTabWidget.generated.h"

class UUMGExpandableListWidget;

// The requests tab: received and pending friend requests.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGRequestsListTabWidget : public UUMGFriendBaseTabListWidget
{
	GENERATED_BODY()

public:
	UUMGRequestsListTabWidget();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGRequestsListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* FriendRequestExpandableList;

	UPROPERTY(BlueprintReadWrite, Category = "UMGRequestsListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* PendingExpandableList;
};
