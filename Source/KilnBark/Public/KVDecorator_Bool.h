#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "KVDecorator.h"
#include "KVDecorator_Bool.generated.h"

// Tests a boolean, named by a tag, against the expected value.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVDecorator_Bool : public UKVDecorator
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVDecorator_Bool();
	KILNBARK_API ~UKVDecorator_Bool() override = default;

	UPROPERTY(EditAnywhere, Category = "KVDecorator_Bool")
	FGameplayTag Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_Bool")
	bool Value;
};
