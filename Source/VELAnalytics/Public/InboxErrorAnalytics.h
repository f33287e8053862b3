/*
 * Pairs an error with the kind of inbox and the message concerned. The FName is None by default,
 * which suits errors tied to no single message.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EInboxType.h"
#include "EInboxError.h"
#include "InboxErrorAnalytics.generated.h"

// An inbox error.
USTRUCT(BlueprintType)
struct FInboxErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "InboxErrorAnalytics")
	EInboxType Type;

	UPROPERTY(EditAnywhere, Category = "InboxErrorAnalytics")
	EInboxError Error;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxErrorAnalytics")
	FName NewsMessageId;
};
