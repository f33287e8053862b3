/*
 * Declares a decorator that holds a tag, a case rule and the expected text.
 */
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "GameplayTagContainer.h"
#include "KVDecorator.h"
#include "KVDecorator_String.generated.h"

// Tests a text, named by a tag, against the expected text.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVDecorator_String : public UKVDecorator
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVDecorator_String();
	KILNBARK_API ~UKVDecorator_String() override = default;

	UPROPERTY(EditAnywhere, Category = "KVDecorator_String")
	FGameplayTag Key;

	// ESearchCase::Type is a plain enum inside a namespace, so TEnumAsByte is what lets it be a
	// one-byte reflected property.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_String")
	TEnumAsByte<ESearchCase::Type> TestType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVDecorator_String")
	FString Value;
};
