#pragma once

#include "CoreMinimal.h"
#include "FixtureItem.h"
#include "UObject/Object.h"
#include "FixtureItemPlaces.generated.h"

// An item in every place a value nests: a member, an element of a fixed array, of
// an array and of a set, a map's key and value, an optional's value.
USTRUCT()
struct FFixtureItemPlaces
{
	GENERATED_BODY()

	UPROPERTY()
	FFixtureItem Member;

	UPROPERTY()
	FFixtureItem Fixed[2];

	UPROPERTY()
	TArray<FFixtureItem> Array;

	UPROPERTY()
	TSet<FFixtureItem> Set;

	UPROPERTY()
	TMap<FFixtureItem, FFixtureItem> Map;

	UPROPERTY()
	TOptional<FFixtureItem> Optional;
};
