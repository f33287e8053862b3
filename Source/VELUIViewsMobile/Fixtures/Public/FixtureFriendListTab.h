#pragma once

#include "CoreMinimal.h"
#include "UMGFriendListTabWidget.h"
#include "FixtureFriendListTab.generated.h"

// A friends tab of another library, with an event that a page button's click can reach.
UCLASS(Blueprintable)
class VELUIVIEWSMOBILEFIXTURES_API UFixtureFriendListTab : public UUMGFriendListTabWidget
{
	GENERATED_BODY()

public:
	UFixtureFriendListTab();

	UFUNCTION(BlueprintImplementableEvent)
	void OnPageShown(int32 pageIndex);
};
