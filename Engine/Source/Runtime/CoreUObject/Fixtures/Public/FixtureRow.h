#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FixtureRow.generated.h"

UENUM(BlueprintType)
enum class EFixtureColor : uint8
{
	Red,
	Green = 4 UMETA(DisplayName = "Verdant"),
	// Its tip joins into a trigraph, which generated code must not spell out.
	Blue UMETA(ToolTip = "?"
						 "?="),
};

// A value with one property of each container kind.
USTRUCT(BlueprintType)
struct FFixtureRow
{
	GENERATED_BODY()

	COREUOBJECTFIXTURES_API FFixtureRow();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FixtureRow")
	FName Id;

	UPROPERTY(EditAnywhere, Category = "FixtureRow")
	TArray<FString> Tags;

	UPROPERTY()
	TMap<FName, int32> Counts;

	UPROPERTY()
	TSet<FName> Names;

	UPROPERTY()
	TOptional<float> Weight;

	UPROPERTY()
	EFixtureColor Color;

	UPROPERTY()
	uint8 bFlagA : 1;

	UPROPERTY()
	uint8 bFlagB : 1;
};

// A row that extends another, to check that supers come first.
USTRUCT(BlueprintType)
struct FFixtureDerivedRow : public FFixtureRow
{
	GENERATED_BODY()

	COREUOBJECTFIXTURES_API FFixtureDerivedRow();

	UPROPERTY(EditAnywhere, Category = "FixtureDerivedRow")
	FVector Location;
};
