// The checks of the test support fail with the member at fault and what differs,
// whichever row is wrong: each case runs a check on rows with one fault planted
// and reads the failures it reports.
#include "ModuleTest.h"
#include <gtest/gtest-spi.h>

using namespace ReflectionTest;

namespace
{
	using TestSupportTest = TModuleTest<"CoreUObjectFixtures">;

	// The messages of the failures that Expect(Subject, Rows) reports, kept from the running test.
	template <typename SubjectType, typename CheckedType, typename RowType>
	std::vector<std::string> FailuresOf(void (*Expect)(CheckedType, const std::vector<RowType>&, std::source_location),
		SubjectType Subject, const std::vector<RowType>& Rows)
	{
		::testing::TestPartResultArray Results;
		{
			::testing::ScopedFakeTestPartResultReporter Reporter(
				::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
			// The check is called through a pointer, which carries no default arguments, so the
			// source location must be passed by hand. Failures gathered here therefore carry this
			// helper's line, not the calling test's; a test of the reported line has to call its
			// check directly.
			Expect(Subject, Rows, std::source_location::current());
		}
		// The reporter's scope has closed by now, so expectations that fail from here on reach the
		// running test again. The messages are copied into strings because Results ends with this
		// function.
		std::vector<std::string> Messages;
		for (int Index = 0; Index < Results.size(); ++Index) Messages.emplace_back(Results.GetTestPartResult(Index).message());
		return Messages;
	}

	// Each failure holds its own expected piece, in order, and none prints an address.
	void ExpectFailures(const std::vector<std::string>& Failures, const std::vector<std::string>& Pieces)
	{
		// An empty Pieces demands that the check reported nothing. This is an EXPECT, so on a
		// wrong count the shared leading part is still compared; the smaller of the two sizes
		// keeps both indexings in range.
		EXPECT_EQ(Failures.size(), Pieces.size()) << ::testing::PrintToString(Failures);
		for (size_t Index = 0; Index < std::min(Failures.size(), Pieces.size()); ++Index)
		{
			// A piece may be just part of the message: "EFixtureColor.Green: value" matches
			// whatever the check prints after it.
			EXPECT_NE(Failures[Index].find(Pieces[Index]), std::string::npos) << Failures[Index] << "\nlacks: " << Pieces[Index];
			EXPECT_EQ(Failures[Index].find("0x"), std::string::npos) << Failures[Index];
		}
	}

	// Rows is taken by value, so the caller's list stays whole for the next case. Index must be
	// below the size, as erasing at end() is undefined.
	template <typename RowType>
	std::vector<RowType> Without(std::vector<RowType> Rows, size_t Index)
	{
		Rows.erase(Rows.begin() + std::ptrdiff_t(Index));
		return Rows;
	}

	template <typename RowType>
	std::vector<RowType> Swapped(std::vector<RowType> Rows, size_t First, size_t Second)
	{
		std::swap(Rows[First], Rows[Second]);
		return Rows;
	}

	// The order counts as well as the content, because the checks name a row by its neighbour. The
	// tests below plant faults by position (1 is Tags, 2 Counts, 3 Names, 4 Weight), so a row
	// inserted here shifts those positions and the expected messages with them.
	const std::vector<FExpectedProperty> RowProperties = {
		{"Id", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "FixtureRow"},
		{"Tags", "TArray<FString>", EditAnywhere | PublicMember, "FixtureRow"},
		{"Counts", "TMap<FName, int32>", PublicMember, ""},
		{"Names", "TSet<FName>", PublicMember, ""},
		{"Weight", "TOptional<float>", PublicMember, ""},
		{"Color", "EFixtureColor", PublicMember, ""},
		{"bFlagA", "uint8", PublicMember, ""},
		{"bFlagB", "uint8", PublicMember, ""},
	};
}

TEST_F(TestSupportTest, OwnPropertiesNameTheMemberAtFault)
{
	const UScriptStruct* Row = Types().Struct("FixtureRow");
	std::vector<FExpectedProperty> WrongType = RowProperties;
	WrongType[4].CppType = "float";
	std::vector<FExpectedProperty> Extra = RowProperties;
	// Speed lands between Id and Tags, which is why its message says "expected after Id".
	Extra.insert(Extra.begin() + 1, {"Speed", "float", PublicMember, ""});
	struct FCase
	{
		const char* Name;
		std::vector<FExpectedProperty> Rows;
		std::vector<std::string> Failures;
	};
	// Each planted fault must yield exactly one failure, without a trail of errors for the rows
	// behind it. The swap gives the order Id, Tags, Names, Counts: Counts is reported, registered
	// after Tags but expected after Names, and Names is not reported a second time.
	const FCase Cases[] = {
		{"every row right", RowProperties, {}},
		{"a row left out", Without(RowProperties, 1), {"FixtureRow: unexpected property Tags (registered after Id)"}},
		{"a row of no property", Extra, {"FixtureRow: missing property Speed (expected after Id)"}},
		{"two rows swapped", Swapped(RowProperties, 2, 3),
			{"FixtureRow: property Counts is out of order: registered after Tags, expected after Names"}},
		{"a wrong type", WrongType, {"/Script/CoreUObjectFixtures.FixtureRow.Weight: C++ type"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ExpectFailures(FailuresOf(ExpectOwnProperties, Row, Case.Rows), Case.Failures);
	}
}

TEST_F(TestSupportTest, EnumeratorsNameTheEntryAtFault)
{
	const UEnum* Color = Types().Enum("EFixtureColor");
	// The right rows come first, to show that the failures below stem from the planted fault
	// alone. A braced list takes no part in template deduction, so the row type comes from the
	// check that is passed.
	ExpectFailures(FailuresOf(ExpectEnumerators, Color, {{"Red", 0}, {"Green", 4}, {"Blue", 5}}), {});
	// Blue moves up to the place of the row left out, yet only Green may be reported.
	ExpectFailures(
		FailuresOf(ExpectEnumerators, Color, {{"Red", 0}, {"Blue", 5}}), {"EFixtureColor: unexpected entry Green (registered after Red)"});
	// Green is registered with 4; the name still matches, so the failure is about the value and
	// not about a missing or unexpected entry.
	ExpectFailures(FailuresOf(ExpectEnumerators, Color, {{"Red", 0}, {"Green", 3}, {"Blue", 5}}), {"EFixtureColor.Green: value"});
}

TEST_F(TestSupportTest, FunctionsAndParametersNameTheMemberAtFault)
{
	UClass* Object = Types().Class("FixtureObject");
	const FExpectedFunction GetNames = {
		"GetNames", BlueprintCallable | FUNC_Static | FUNC_Public, {{"ReturnValue", "TArray<FString>", ReturnParam}}};
	const FExpectedFunction Add = {"Add", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
		{{"A", "int32", InParam}, {"B", "FString", InParam}, {"Out", "int32", OutParam}, {"ReturnValue", "int32", ReturnParam}}};
	ExpectFailures(FailuresOf(ExpectFunctions, Object, {GetNames, Add}), {});
	// GetNames has no function before it, so the message reads "registered first" in place of
	// naming a neighbour.
	ExpectFailures(FailuresOf(ExpectFunctions, Object, {Add}), {"FixtureObject: unexpected function GetNames (registered first)"});

	FExpectedFunction AddWithoutB = Add;
	// Position 1 is B. The function's own row stays right, so the failure must come from the
	// parameters and carry the function's name in its path.
	AddWithoutB.Params.erase(AddWithoutB.Params.begin() + 1);
	ExpectFailures(
		FailuresOf(ExpectFunctions, Object, {GetNames, AddWithoutB}), {"FixtureObject:Add: unexpected parameter B (registered after A)"});
}

TEST_F(TestSupportTest, ReplicationListNamesThePropertyAtFault)
{
	// The fixture is tied to CoreUObjectFixtures, so this second module is asked for before its
	// types are looked up.
	RequireModule("EngineFixtures");
	UClass* Component = Types("EngineFixtures").Class("FixtureReplicatedComponent");
	// A fixed array has an entry per element.
	const std::vector<FExpectedReplicated> Rows = {{"Score", "OnRep_Score"}, {"Samples"}, {"Samples"}, {"Samples"},
		{"Target", "OnRep_Target", COND_None, REPNOTIFY_Always}, {"Slots"}};
	ExpectFailures(FailuresOf(ExpectReplicated, Component, Rows), {});
	// Position 4 is Target, after Score at 0 and the three Samples entries at 1 to 3.
	ExpectFailures(FailuresOf(ExpectReplicated, Component, Without(Rows, 4)),
		{"FixtureReplicatedComponent: unexpected replicated property Target (registered after Samples)"});
	// Two Samples rows remain for three registered entries. The surplus entry follows another of
	// the same name, hence "Samples (registered after Samples)".
	ExpectFailures(FailuresOf(ExpectReplicated, Component, Without(Rows, 3)),
		{"FixtureReplicatedComponent: unexpected replicated property Samples (registered after Samples)"});
}

TEST_F(TestSupportTest, DefaultSubobjectsNameTheObjectAtFault)
{
	RequireModule("EngineFixtures");
	UClass* Part = Types("EngineFixtures").Class("FixturePartComponent");
	ExpectFailures(FailuresOf(ExpectDefaultSubobjects, Part, {{"Inner", "Inner", "/Script/EngineFixtures.FixtureInnerObject"}}), {});
	ExpectFailures(
		FailuresOf(ExpectDefaultSubobjects, Part, {}), {"FixturePartComponent: unexpected default subobject Inner (registered first)"});
}

// A failed row is reported at the line of the test that made the check, the
// support's own line in its message; values of the engine's string types print
// as text.
TEST_F(TestSupportTest, FailuresNameTheTestsLineAndPrintStringsAsText)
{
	const UEnum* Color = Types().Enum("EFixtureColor");
	::testing::TestPartResultArray Results;
	int CallLine = 0;
	{
		::testing::ScopedFakeTestPartResultReporter Reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
		// The comma keeps both expressions on one line, so CallLine equals the line the check
		// takes as its caller's. Split over two lines, the comparison below would be off.
		CallLine = int(std::source_location::current().line()), ExpectEnumerators(Color, {{"Red", 0}, {"Green", 3}, {"Blue", 5}});
	}
	// This must be an ASSERT: reading result 0 of an empty array aborts the whole test program.
	ASSERT_EQ(Results.size(), 1);
	const ::testing::TestPartResult& Failure = Results.GetTestPartResult(0);
	// Wrapped in string views, the file names are compared by their text and not by their
	// pointers.
	EXPECT_EQ(std::string_view(Failure.file_name()), std::string_view(std::source_location::current().file_name()));
	EXPECT_EQ(Failure.line_number(), CallLine);
	EXPECT_NE(std::string_view(Failure.message()).find("TypeTestSupport.cpp:"), std::string_view::npos) << Failure.message();

	EXPECT_EQ(::testing::PrintToString(FString("Row \"A\"")), R"("Row \"A\"")");
	EXPECT_EQ(::testing::PrintToString(FName("Red")), R"("Red")");
	EXPECT_EQ(::testing::PrintToString(FText::FromString("Shown")), R"("Shown")");
}

// A lookup that finds nothing fails at the test's line, with the name the
// package holds when the one asked for differs by its prefix.
TEST_F(TestSupportTest, LookupsNameTheTestsLineAndTheNearName)
{
	// Classes and structures are asked for with a prefix they are not registered under, the
	// enumeration without the E that belongs to its name. The last name resembles nothing in the
	// package, so its message ends without a hint.
	const std::pair<std::function<void()>, std::string> Cases[] = {
		{[] { Types().Class("UFixtureObject"); },
			"no class registered at /Script/CoreUObjectFixtures.UFixtureObject (it holds 'FixtureObject': classes and structures go "
			"by their name without its prefix)"},
		{[] { Types().Struct("FFixtureRow"); },
			"no structure registered at /Script/CoreUObjectFixtures.FFixtureRow (it holds 'FixtureRow': classes and structures go by "
			"their name without its prefix)"},
		{[] { Types().Enum("FixtureColor"); },
			"no enumeration registered at /Script/CoreUObjectFixtures.FixtureColor (it holds 'EFixtureColor': enumerations go by their "
			"name whole)"},
		{[] { Types().Class("Nothing"); }, "no class registered at /Script/CoreUObjectFixtures.Nothing"},
	};
	for (const auto& [Lookup, Message] : Cases)
	{
		::testing::TestPartResultArray Results;
		{
			::testing::ScopedFakeTestPartResultReporter Reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
			// A failed lookup reports its failure and also throws; catching the exception here
			// lets the loop go on to the next case.
			EXPECT_ANY_THROW(Lookup());
		}
		ASSERT_GE(Results.size(), 1) << Message;
		const ::testing::TestPartResult& Failure = Results.GetTestPartResult(0);
		// The whole message is compared, so no SCOPED_TRACE may be active in this loop: GoogleTest
		// appends active traces to a failure's message.
		EXPECT_EQ(std::string_view(Failure.message()), Message);
		EXPECT_EQ(std::string_view(Failure.file_name()), std::string_view(std::source_location::current().file_name()));
	}
}
