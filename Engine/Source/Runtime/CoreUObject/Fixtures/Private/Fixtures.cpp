/*
 * Sets the fixture types' native defaults, implements their few functions and registers the
 * module.
 */
#include "FixtureObject.h"
#include "FixtureRow.h"
#include "FixtureValues.h"
#include "Modules/ModuleManager.h"

FFixtureRow::FFixtureRow() : Id(NAME_None), Color(EFixtureColor::Green), bFlagA(0), bFlagB(1) {}

FFixtureDerivedRow::FFixtureDerivedRow() : Location(1.0, 2.0, 3.0) {}

UFixtureBase::UFixtureBase() : BaseValue(0.5f) {}

UFixtureObject::UFixtureObject() : Count(7)
{
	Rows.AddDefaulted(2);
}

TArray<FString> UFixtureObject::GetNames()
{
	return TArray<FString>{"a", "b"};
}

int32 UFixtureObject::Add(int32 A, const FString& B, int32& Out)
{
	// Out gets twice A, while the result adds the text's length: A = 3 with "ab" sets Out to 6 and
	// returns 5.
	Out = A * 2;
	return A + B.Len();
}

UFixtureValues::UFixtureValues() : Count(7), Ratio(0.5f), Label("start")
{
	Numbers = {1, 2};
	Words = {"alpha"};
	Aliases.Add("Home", "home");
}

void UFixtureValues::SetItems(const FFixtureItemPlaces& NewItems)
{
	// Items[1] keeps its value.
	Items[0] = NewItems;
}

IMPLEMENT_MODULE(FDefaultGameModuleImpl, CoreUObjectFixtures)
