/*
 * Calls the native functions of a fixture class through reflection and checks what comes back. In
 * the main test a case fills a parameter record by property name, ProcessEvent receives the
 * record's raw data, and the case then reads the result and the parameters from that same record.
 * The other tests call without a record, where defaults stand in for the arguments, and compare
 * the class's native table and function list with the expected names, order, pointers and flags.
 */
#include "FixtureCalls.h"
#include "FixtureModule.h"
#include "ParmsRecord.h"
#include "UObject/Script.h"
#include <functional>

namespace
{
	class NativeCallTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The module comes first because the class is then looked up by its script path, which
			// exists only once the module's types are registered.
			LoadFixtureModule();
			Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureCalls");
			Object = NewObject<UObject>(nullptr, Class);
		}
		UFunction* Function(const char* Name) const { return Class->FindFunctionByName(Name); }

		UClass* Class = nullptr;
		UObject* Object = nullptr;
	};
}

TEST_F(NativeCallTest, EveryParameterKindRoundTripsThroughTheThunk)
{
	struct FCase
	{
		const char* Function;
		// Fill runs before the call and Check after it on the same record, so Check sees both the
		// result and whatever the call left in the parameters.
		std::function<void(FParmsRecord&)> Fill;
		std::function<void(FParmsRecord&)> Check;
	};
	const FCase Cases[] = {
		{"ByValue",
			[](FParmsRecord& Parms) {
				Parms.Get<int32>("Number") = 4;
				Parms.Get<FString>("Text") = "abc";
				Parms.Get<FFixtureRow>("Row").Tags = {"x", "y"};
			},
			[](FParmsRecord& Parms) {
				EXPECT_EQ(Parms.Get<int32>("ReturnValue"), 9);
				// Value parameters are the function's copies, which it changes.
				EXPECT_EQ(Parms.Get<int32>("Number"), 4);
				EXPECT_EQ(Parms.Get<FString>("Text"), "abc");
				EXPECT_EQ(Parms.Get<FFixtureRow>("Row").Tags, (TArray<FString>{"x", "y"}));
			}},
		{"ByConstValue",
			[](FParmsRecord& Parms) {
				Parms.Get<int32>("Count") = 3;
				Parms.Get<FName>("Name") = "Ab";
			},
			[](FParmsRecord& Parms) { EXPECT_EQ(Parms.Get<FString>("ReturnValue"), "AbAbAb"); }},
		{"ByConstRef",
			[](FParmsRecord& Parms) {
				Parms.Get<FString>("Text") = "t";
				Parms.Get<FFixtureRow>("Row").Id = "Row7";
				Parms.Get<TArray<int32>>("Numbers") = {1, 2, 3};
			},
			[](FParmsRecord& Parms) { EXPECT_EQ(Parms.Get<FString>("ReturnValue"), "t/Row7/6"); }},
		{"ByRef",
			[](FParmsRecord& Parms) {
				Parms.Get<int32>("Total") = 10;
				Parms.Get<FString>("Text") = "hi";
			},
			[](FParmsRecord& Parms) {
				EXPECT_EQ(Parms.Get<int32>("Total"), 15) << "out parameters are written into the caller's record";
				EXPECT_EQ(Parms.Get<FString>("Text"), "hi!");
				EXPECT_EQ(Parms.Get<FFixtureRow>("Row").Id, FName("Touched"));
				EXPECT_EQ(Parms.Get<TArray<FName>>("Names"), (TArray<FName>{"Added"}));
				// The first term is Total after the call, 10 raised by 5, so the result also shows
				// that the function read the caller's value before changing it.
				EXPECT_EQ(Parms.Get<int32>("ReturnValue"), 15 + 100 + 4);
			}},
		{"ByMap",
			[](FParmsRecord& Parms) {
				Parms.Get<TMap<FName, int32>>("Counts") = {{"a", 2}, {"b", 3}};
				Parms.Get<TMap<FString, int32>>("Weights") = {{"x", 4}};
			},
			[](FParmsRecord& Parms) {
				EXPECT_EQ(Parms.Get<int32>("ReturnValue"), 20);
				// The extra parentheses keep the comma between the map's template arguments from
				// splitting the macro's arguments.
				EXPECT_EQ((Parms.Get<TMap<FName, int32>>("Counts").Num()), 2);
			}},
		{"makeRow",
			[](FParmsRecord& Parms) {
				Parms.Get<FName>("Id") = "R";
				Parms.Get<EFixtureColor>("Color") = EFixtureColor::Blue;
			},
			[](FParmsRecord& Parms) {
				const FFixtureRow& Row = Parms.Get<FFixtureRow>("ReturnValue");
				EXPECT_EQ(Row.Id, FName("R"));
				EXPECT_EQ(Row.Color, EFixtureColor::Blue);
				EXPECT_EQ(Row.bFlagB, 1) << "a structure result starts from its default";
				EXPECT_EQ(Parms.Get<FName>("Id"), FName("R"));
				EXPECT_EQ(Parms.Get<EFixtureColor>("Color"), EFixtureColor::Blue);
			}},
		{"apply_Scale",
			[](FParmsRecord& Parms) {
				Parms.Get<float>("Value") = 2.5f;
				Parms.Get<float>("Scale") = 4.0f;
			},
			[](FParmsRecord& Parms) {
				// 2.5, 4 and 10 are exact in binary floating point, so plain equality is enough
				// here.
				EXPECT_EQ(Parms.Get<float>("ReturnValue"), 10.0f);
				EXPECT_EQ(Parms.Get<float>("Value"), 2.5f);
			}},
		{"echoFlag", [](FParmsRecord& Parms) { Parms.Get<bool>("bFlag") = true; },
			[](FParmsRecord& Parms) {
				EXPECT_TRUE(Parms.Get<bool>("ReturnValue"));
				EXPECT_TRUE(Parms.Get<bool>("bFlag"));
			}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		UFunction* Called = Function(Case.Function);
		// A name that is not found ends the whole test here, before a record is built from a null
		// function; later cases do not run.
		ASSERT_TRUE(Called);
		FParmsRecord Parms(Called);
		Case.Fill(Parms);
		Object->ProcessEvent(Called, Parms.Data());
		Case.Check(Parms);
	}
}

TEST_F(NativeCallTest, ParametersWithoutARecordAreReadAsDefaults)
{
	// A frame without a record: references land in zero-initialised temporaries and
	// structures are read as their defaults (bFlagB set, colour Green).
	UFunction* ByRef = Function("ByRef");
	FFrame Frame(Object, ByRef, nullptr);
	// Starts at -1 so that a result the call never wrote cannot pass for the expected sum, in
	// which Total counts as 0 and gains 5.
	int32 Result = -1;
	ByRef->Invoke(Object, Frame, &Result);
	EXPECT_EQ(Result, 0 + 5 + 100 + int32(EFixtureColor::Green));

	// ProcessEvent without a record gives the call a record of defaults.
	Object->ProcessEvent(Function("makeRow"), nullptr);
	// Nothing is compared after these two calls, as the record belongs to ProcessEvent; they check
	// that the calls complete.
	Object->ProcessEvent(ByRef, nullptr);
}

TEST_F(NativeCallTest, NativeTableIsInCaseInsensitiveOrderAndFeedsEachFunction)
{
	TArray<FString> Names;
	for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable) Names.Add(Entry.Name.ToString());
	// Case decides the order: by character code "ByConstRef" would precede "apply_Scale", since
	// capitals sort before small letters, but ignoring case puts "a" first.
	EXPECT_EQ(Names, (TArray<FString>{"apply_Scale", "ByConstRef", "ByConstValue", "ByMap", "ByRef", "ByValue", "echoFlag", "makeRow"}));
	for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
	{
		// Looks each table entry up by name, so a table sorted apart from its pointers would fail
		// even with the names in order.
		EXPECT_EQ(Function(Entry.Name.GetChars())->Func, Entry.Pointer) << Entry.Name.GetChars();
	}

	// The class keeps its functions in declaration order.
	TArray<FString> Declared;
	// Follows the linked list from Children through Next, which is independent of the table's
	// sorting.
	for (UField* Field = Class->Children; Field; Field = Field->Next) Declared.Add(Field->GetName());
	EXPECT_EQ(Declared, (TArray<FString>{"ByValue", "ByConstValue", "ByConstRef", "ByRef", "ByMap", "makeRow", "apply_Scale", "echoFlag"}));

	// These flags come from the C++ signatures: const on a value parameter, and a non-const
	// reference, which marks both the parameter and its function as having output.
	EXPECT_TRUE(Function("ByConstValue")->FindPropertyByName("Count")->HasAnyPropertyFlags(CPF_ConstParm));
	EXPECT_TRUE(Function("ByRef")->FindPropertyByName("Total")->HasAnyPropertyFlags(CPF_OutParm));
	EXPECT_TRUE(Function("ByRef")->HasAnyFunctionFlags(FUNC_HasOutParms));
}
