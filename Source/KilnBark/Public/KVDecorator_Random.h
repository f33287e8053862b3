/*
 * Declares a decorator that holds its chance as a whole number; unlike the other three concrete
 * decorators, it has no Key.
 */
#pragma once

#include "CoreMinimal.h"
#include "KVDecorator.h"
#include "KVDecorator_Random.generated.h"

// Passes by chance.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVDecorator_Random : public UKVDecorator
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVDecorator_Random();
	KILNBARK_API ~UKVDecorator_Random() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_Random")
	int32 PassProbability;
};
