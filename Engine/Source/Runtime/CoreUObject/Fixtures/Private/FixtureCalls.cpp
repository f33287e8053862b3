#include "FixtureCalls.h"

int32 UFixtureCalls::ByValue(int32 Number, FString Text, FFixtureRow Row)
{
	return Number + Text.Len() + Row.Tags.Num();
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
	return Total + (Row.bFlagB ? 100 : 0) + int32(Row.Color);
}

FFixtureRow UFixtureCalls::makeRow(FName Id, EFixtureColor Color)
{
	FFixtureRow Row;
	Row.Id = Id;
	Row.Color = Color;
	return Row;
}

float UFixtureCalls::apply_Scale(float Value, float Scale)
{
	return Value * Scale;
}

bool UFixtureCalls::echoFlag(bool bFlag) const
{
	return bFlag;
}
