/*
 * Declares a decorator that holds a tag, a kind of comparison and two operands.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKilnBarkNumberTestType.h"
#include "GameplayTagContainer.h"
#include "KVDecorator.h"
#include "KVDecorator_Number.generated.h"

// Tests a number, named by a tag, by comparing two operands.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVDecorator_Number : public UKVDecorator
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVDecorator_Number();
	KILNBARK_API ~UKVDecorator_Number() override = default;

	// Without BlueprintReadWrite, the tag can be set in the details panel but not from a Blueprint
	// graph, unlike the three properties below.
	UPROPERTY(EditAnywhere, Category = "KVDecorator_Number")
	FGameplayTag Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_Number")
	EKilnBarkNumberTestType TestType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_Number")
	double LValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_Number")
	double RValue;
};
