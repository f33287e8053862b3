/*
 * Declares an abstract base object with one float, and a concrete child that adds a count, rows,
 * an object reference and two callable functions.
 */
#pragma once

#include "CoreMinimal.h"
#include "FixtureRow.h"
#include "UObject/Object.h"
#include "FixtureObject.generated.h"

UCLASS(Abstract, Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureBase : public UObject
{
	GENERATED_BODY()

public:
	UFixtureBase();

	UPROPERTY(EditAnywhere, Category = "FixtureBase")
	float BaseValue;
};

UCLASS(Blueprintable)
class COREUOBJECTFIXTURES_API UFixtureObject : public UFixtureBase
{
	GENERATED_BODY()

public:
	UFixtureObject();

	UPROPERTY(EditAnywhere, Category = "FixtureObject")
	int32 Count;

	/* The constructor fills this with two default rows. */
	UPROPERTY(EditAnywhere, Category = "FixtureObject")
	TArray<FFixtureRow> Rows;

	/* Typed as the abstract base, so it can refer to an object of whichever subclass. */
	UPROPERTY(EditAnywhere, Category = "FixtureObject")
	UFixtureBase* Other;

	UFUNCTION(BlueprintCallable)
	static TArray<FString> GetNames();

	UFUNCTION(BlueprintCallable)
	int32 Add(int32 A, const FString& B, int32& Out);
};
