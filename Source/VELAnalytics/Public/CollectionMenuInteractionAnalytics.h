/*
 * Describes what a player did with one object of a collection: how long it was viewed, which
 * interactions took place, and when and from what source it was unlocked. A record can cover more
 * than a single click, since it holds a list of interaction ids next to flags for zooming and
 * rotating.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "CollectionMenuInteractionAnalytics.generated.h"

// One interaction with an object of a collection in the collection menu.
USTRUCT(BlueprintType)
struct FCollectionMenuInteractionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString CollectionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString ObjectId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString ObjectType;

	// Takes several ids in one record, or none: the array starts out empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	TArray<FString> InteractionIds;

	// A flag, not a counter: zooming once and zooming five times both give true.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	bool HasZoomedInOut;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	bool HasBeenRotated;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	double ItemTimeSpent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString SelectObjectTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	bool ObjectSelected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString UnlockDate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	FString UnlockSource;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CollectionMenuInteractionAnalytics")
	bool IsTaggedAsNew;
};
