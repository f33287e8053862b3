/*
 * Checks how property values are turned into JSON. FStructValue creates an instance through
 * reflection alone and exports one named member at a time. One test compares the values set at
 * construction, and the other writes to the same kind of instance first, which shows that the
 * export reads live memory and not stored defaults.
 */
#include "HostTestTypes.h"
#include "JsonWriter.h"
#include "ValueExport.h"
#include <gtest/gtest.h>

namespace
{
	// A default value of a registered structure, built and destroyed through reflection.
	class FStructValue
	{
	public:
		// The block is sized by the reflected structure and zeroed, then InitializeStruct
		// constructs the members in place.
		explicit FStructValue(const UScriptStruct* InStruct) : Struct(InStruct), Data(FMemory::MallocZeroed(InStruct->GetPropertiesSize()))
		{
			Struct->InitializeStruct(Data);
		}
		~FStructValue()
		{
			// Members such as strings and arrays own memory, so they must be destroyed before the
			// block itself is freed.
			Struct->DestroyStruct(Data);
			FMemory::Free(Data);
		}
		FString Export(std::string_view PropertyName) const
		{
			const FProperty* Property = Struct->FindPropertyByName(FName(PropertyName));
			EXPECT_TRUE(Property) << PropertyName;
			FJsonWriter Writer(false);
			// Data is the start of the structure, not the member's address; the export applies the
			// property's offset.
			if (Property) ExportPropertyValue(Writer, Property, Data);
			return Writer.GetText();
		}

		const UScriptStruct* Struct;
		// Owned by this object, unlike Struct. A const FStructValue still lets callers change what
		// it points to, which the second test uses.
		void* Data;
	};

	class ValueExport : public testing::Test
	{
	protected:
		static void SetUpTestSuite() { RegisterHostTestTypes(); }
	};
}

TEST_F(ValueExport, WritesEachKindOfDefault)
{
	const FStructValue Value(StaticHostValues());
	// Enumerations give the entry's name, or the number when no entry matches, so Stray gives 9. A
	// map becomes an array of pairs, which keeps keys of any type possible. An optional gives its
	// bare value or null.
	const struct
	{
		const char* Property;
		const char* Expected;
	} Cases[] = {
		{"Small", "-5"},
		{"Big", "-9000000000"},
		{"Huge", "18446744073709551615"},
		{"Ratio", "0.1"},
		{"Precise", "0.1"},
		{"bNative", "true"},
		{"bBitA", "false"},
		{"bBitB", "true"},
		{"Byte", "200"},
		{"Name", R"("Alpha")"},
		{"Str", R"("say \"hi\"\n")"},
		{"Text", R"("Shown")"},
		{"Color", R"("Green")"},
		{"Stray", "9"},
		{"Mode", R"("Second")"},
		// Members of supers come first.
		{"Nested", R"({"A":1,"Label":"x","Extra":2.5})"},
		{"Numbers", "[1,2]"},
		{"Names", R"(["N"])"},
		{"Counts", R"([["k",3]])"},
		{"Present", "4"},
		{"Absent", "null"},
		{"Fixed", "[7,8,9]"},
		{"Object", R"("/Script/CoreUObject.Package")"},
		{"NoObject", "null"},
		{"Weak", R"("/Script/CoreUObject.Package")"},
		{"Soft", R"("/Game/Maps/Arena.Arena")"},
		{"ClassRef", R"("/Script/CoreUObject.Enum")"},
		{"Interface", "null"},
		{"Delegate", "null"},
		{"Multicast", "[]"},
		// A fixed array of structures, or of containers, is an array of their values.
		{"Pair", R"([{"A":1,"Label":"x"},{"A":2,"Label":"y"}])"},
		{"Lists", "[[1],[]]"},
	};
	for (const auto& Case : Cases) EXPECT_EQ(Value.Export(Case.Property), Case.Expected) << Case.Property;
}

TEST_F(ValueExport, FollowsValuesChangedAfterConstruction)
{
	const FStructValue Value(StaticHostValues());
	// Valid because StaticHostValues describes FHostValues, so the reflected block has that
	// layout.
	FHostValues& Values = *static_cast<FHostValues*>(Value.Data);
	Values.bBitA = 1;
	Values.bBitB = 0;
	// An optional holding zero must stay distinct from an unset one: this gives "0", while the
	// reset below gives "null".
	Values.Absent = 0;
	Values.Present.Reset();
	Values.Numbers.Empty();
	Values.Counts.Add("j", -1);
	Values.Color = EHostColor::Red;
	// EHostMode has entries for 0 and 1 only, so 7 comes out as a number.
	Values.Mode = 7;
	Values.Weak = nullptr;
	Values.Soft = FSoftObjectPtr();
	EXPECT_EQ(Value.Export("bBitA"), "true");
	EXPECT_EQ(Value.Export("bBitB"), "false");
	EXPECT_EQ(Value.Export("Absent"), "0");
	EXPECT_EQ(Value.Export("Present"), "null");
	EXPECT_EQ(Value.Export("Numbers"), "[]");
	EXPECT_EQ(Value.Export("Counts"), R"([["k",3],["j",-1]])");
	EXPECT_EQ(Value.Export("Color"), R"("Red")");
	EXPECT_EQ(Value.Export("Mode"), "7");
	EXPECT_EQ(Value.Export("Weak"), "null");
	EXPECT_EQ(Value.Export("Soft"), "null");
}
