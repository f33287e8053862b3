#pragma once

#include "CoreMinimal.h"
#include "FixtureRow.h"
#include "UObject/Object.h"
#include "FixtureItem.generated.h"

// Something for every walk over nested values to find, in one value: a reference,
// an enumeration, a member that replication does not send, and items of its own,
// nested as deep as they are built.
USTRUCT()
struct FFixtureItem
{
	GENERATED_BODY()

	UPROPERTY()
	UObject* Object = nullptr;

	UPROPERTY()
	EFixtureColor Color = EFixtureColor::Red;

	UPROPERTY(NotReplicated)
	int32 Local = 0;

	UPROPERTY()
	TArray<FFixtureItem> Children;

	bool operator==(const FFixtureItem& Other) const = default;
};
