/*
 * A condition built from two tag queries, one for each side of an event.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagQuery.h"
#include "MMRScoreEventConditionBase.h"
#include "MMRScoreEventCondition_WithStateTagQuery.generated.h"

// Passes an event whose instigator's and target's states match the queries.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreEventCondition_WithStateTagQuery : public UMMRScoreEventConditionBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreEventCondition_WithStateTagQuery();

private:
	// EditAnywhere alone: the query can be set in the editor, but Blueprint graphs can neither
	// read nor write it.
	UPROPERTY(EditAnywhere, Category = "MMRScoreEventCondition_WithStateTagQuery")
	FGameplayTagQuery _instigatorStateTagQuery;

	UPROPERTY(EditAnywhere, Category = "MMRScoreEventCondition_WithStateTagQuery")
	FGameplayTagQuery _targetStateTagQuery;
};
