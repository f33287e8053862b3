/*
 * Functions that take arguments by value, by const value, by const reference and by reference,
 * with results computed from the arguments so that a caller can tell whether each one arrived.
 */
#include "FixtureCalls.h"

int32 UFixtureCalls::ByValue(int32 Number, FString Text, FFixtureRow Row)
{
	// The result is taken first, as the parameters it depends on are overwritten next.
	const int32 Result = Number + Text.Len() + Row.Tags.Num();
	// Its own copies: the caller's record keeps what it passed.
	Number = -1;
	Text = "changed";
	Row.Tags.Empty();
	return Result;
}

FString UFixtureCalls::ByConstValue(const int32 Count, const FName Name)
{
	FString Result;
	for (int32 Index = 0; Index < Count; ++Index) Result += Name.ToString();
	return Result;
}

FString UFixtureCalls::ByConstRef(const FString& Text, const FFixtureRow& Row, const TArray<int32>& Numbers)
{
	int32 Sum = 0;
	for (const int32 Number : Numbers) Sum += Number;
	return FString::Printf("%s/%s/%d", *Text, Row.Id.GetChars(), Sum);
}

int32 UFixtureCalls::ByRef(int32& Total, FString& Text, FFixtureRow& Row, TArray<FName>& Names)
{
	Total += 5;
	Text += "!";
	Row.Id = "Touched";
	Names.Add("Added");
	// Uses the new Total: passed as 1, it gives 6, plus 100 if the row's flag is set, plus the
	// colour's number.
	return Total + (Row.bFlagB ? 100 : 0) + int32(Row.Color);
}

int32 UFixtureCalls::ByMap(TMap<FName, int32> Counts, const TMap<FString, int32>& Weights)
{
	int32 Sum = 0;
	for (const auto& Pair : Counts) Sum += Pair.Value;
	const int32* Weight = Weights.Find("x");
	Counts.Empty();
	// A missing "x" counts as a weight of 1. Counts of 2 and 3 with a weight of 4 give 20.
	return Sum * (Weight ? *Weight : 1);
}

FFixtureRow UFixtureCalls::makeRow(FName Id, EFixtureColor Color)
{
	FFixtureRow Row;
	Row.Id = Id;
	Row.Color = Color;
	Id = NAME_None;
	Color = EFixtureColor::Green;
	return Row;
}

float UFixtureCalls::apply_Scale(float Value, float Scale)
{
	const float Result = Value * Scale;
	Value = 0;
	return Result;
}

bool UFixtureCalls::echoFlag(bool bFlag) const
{
	const bool Echo = bFlag;
	bFlag = !bFlag;
	return Echo;
}
