#pragma once

#include "CoreMinimal.h"
#include "FixtureRow.h"
#include "UObject/Object.h"
#include "FixtureCalls.generated.h"

// One native function per way of passing a parameter, for calls through the
// reflected function. Names differ in case to show the native table's order.
UCLASS()
class COREUOBJECTFIXTURES_API UFixtureCalls : public UObject
{
	GENERATED_BODY()

public:
	// Number + the text's length + the row's tag count.
	UFUNCTION(BlueprintCallable)
	int32 ByValue(int32 Number, FString Text, FFixtureRow Row);

	// The name's text repeated Count times.
	UFUNCTION(BlueprintCallable)
	FString ByConstValue(const int32 Count, const FName Name);

	// The text, the row's id and the numbers' sum, joined.
	UFUNCTION(BlueprintCallable)
	FString ByConstRef(const FString& Text, const FFixtureRow& Row, const TArray<int32>& Numbers);

	// Adds 5 to Total and returns it plus 100 when the row's bFlagB is set plus the row's colour.
	UFUNCTION(BlueprintCallable)
	int32 ByRef(int32& Total, FString& Text, FFixtureRow& Row, TArray<FName>& Names);

	// The sum of the counts, times the weight of "x" (1 when it has none).
	UFUNCTION(BlueprintCallable)
	int32 ByMap(TMap<FName, int32> Counts, const TMap<FString, int32>& Weights);

	UFUNCTION(BlueprintCallable)
	FFixtureRow makeRow(FName Id, EFixtureColor Color);

	UFUNCTION(BlueprintCallable)
	static float apply_Scale(float Value, float Scale);

	UFUNCTION(BlueprintPure)
	bool echoFlag(bool bFlag) const;
};
