/*
 * Declares a friend tab with two expandable lists as optional bindings, built like the requests
 * tab. A list missing from the widget Blueprint leaves its pointer null without a compile error,
 * so test each one before use.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGFriendBaseTabListWidget.h"
#include "UMGSuggestionsListTabWidget.generated.h"

class UUMGExpandableListWidget;

// The suggestions tab: players played with and friends from social networks.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGSuggestionsListTabWidget : public UUMGFriendBaseTabListWidget
{
	GENERATED_BODY()

public:
	UUMGSuggestionsListTabWidget();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGSuggestionsListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* PlayedWithFriendsExpandableList;

	UPROPERTY(BlueprintReadWrite, Category = "UMGSuggestionsListTabWidget", meta = (BindWidgetOptional))
	UUMGExpandableListWidget* SocialFriendsExpandableList;
};
