/*
 * Reports how many entries a load brought in for one kind of inbox, so zero can stand for an empty
 * result.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EInboxType.h"
#include "InboxLoadedAnalytics.generated.h"

// An inbox that was loaded.
USTRUCT(BlueprintType)
struct FInboxLoadedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "InboxLoadedAnalytics")
	EInboxType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxLoadedAnalytics")
	int32 NumberLoaded;
};
