#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/ObjectMacros.h"
#include "GameplayTagQuery.generated.h"

// A condition over a set of tags ("any of A and B, none of C"), kept as the tags it
// names and its expression over them in encoded form. An empty query names no tag.
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagQuery
{
	GENERATED_BODY()

	FGameplayTagQuery() = default;

	bool IsEmpty() const { return QueryTokenStream.Num() == 0; }

private:
	UPROPERTY()
	TArray<FGameplayTag> TagDictionary;

	UPROPERTY()
	TArray<uint8> QueryTokenStream;
};
