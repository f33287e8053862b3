/*
 * Pairs a culture with its text in a saved record, which a localized text holds by value in its
 * translations.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentSourceString.generated.h"

// One translation of a text.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentSourceString
{
	GENERATED_BODY()

	FKilnDynamicContentSourceString();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Culture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString SourceString;
};
