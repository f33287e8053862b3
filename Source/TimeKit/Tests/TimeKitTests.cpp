/*
 * Checks the date subsystem's registration, function signatures, results and exported symbols
 * through reflection. The result test fills a parameter record by name and calls each function on
 * the class default object, which is enough because the functions are static.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	const FExpectedParam ReturnBool{"ReturnValue", "bool", ReturnParam};

	// 2026-01-01 and 2027-01-01, in ticks of 100 nanoseconds since the year 1.
	constexpr int64 NewYear2026 = 639028224000000000;
	// The two constants differ by 315360000000000 ticks, which is 365 days of 864000000000 ticks
	// each.
	constexpr int64 NewYear2027 = 639343584000000000;
}

class TimeKitTest : public TModuleTest<"TimeKit">
{
protected:
	static UClass* TimeKit() { return Types().Class("VELTimeKit"); }
};

TEST_F(TimeKitTest, RegistersASubsystemWithStaticDateChecks)
{
	ExpectGameModule("TimeKit", {.Classes = 1});
	ExpectExportedBlueprintClass(TimeKit(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_EQ(TimeKit()->ChildProperties, nullptr);
	ExpectOnePerGameInstance(TimeKit());

	// Only IsDateTimeValid takes its date by reference. Reflection treats a reference parameter as
	// an out parameter even when it is const, hence the extra FUNC_HasOutParms.
	for (const FExpectedFunction& Function : std::vector<FExpectedFunction>{
			 {"IsCurrentDateInValidSpan", BlueprintCallable | FUNC_Static | FUNC_Public,
				 {{"startTime", "FDateTime", ConstParam}, {"endTime", "FDateTime", ConstParam}, ReturnBool}},
			 {"IsDateAfterCurrentDateWithEpsilon", BlueprintCallable | FUNC_Static | FUNC_Public,
				 {{"date", "FDateTime", ConstParam}, ReturnBool}},
			 {"IsDateTimeValid", BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
				 {{"dateTime", "FDateTime", ConstRefParam}, ReturnBool}},
		 })
	{
		ExpectFunction(TimeKit(), Function);
	}
	EXPECT_EQ(
		FunctionNames(TimeKit()), (TArray<FString>{"IsCurrentDateInValidSpan", "IsDateAfterCurrentDateWithEpsilon", "IsDateTimeValid"}));
}

TEST_F(TimeKitTest, EveryCheckAnswersFalseEvenForValidDates)
{
	UObject* Defaults = TimeKit()->GetDefaultObject();
	// Zero is the earliest date FDateTime can hold, and -1 lies just below its range.
	for (int64 Ticks : {int64(0), NewYear2026, NewYear2027, int64(-1)})
	{
		ExpectPlaceholderResult(
			Defaults, "IsDateTimeValid", [&](FParameterRecord& Call) { Call.Param<FDateTime>("dateTime") = FDateTime(Ticks); });
		ExpectPlaceholderResult(Defaults, "IsDateAfterCurrentDateWithEpsilon",
			[&](FParameterRecord& Call) { Call.Param<FDateTime>("date") = FDateTime(Ticks); });
	}
	// A span from the year 1 to far in the future holds the current date.
	ExpectPlaceholderResult(Defaults, "IsCurrentDateInValidSpan", [](FParameterRecord& Call) {
		Call.Param<FDateTime>("startTime") = FDateTime(0);
		// Four times the 2027 value is 2557374336000000000, around the year 8105; that fits in
		// int64 and stays below FDateTime's limit at the end of year 9999.
		Call.Param<FDateTime>("endTime") = FDateTime(NewYear2027 * 4);
	});
}

TEST_F(TimeKitTest, ExportsTheClass)
{
	ExpectExports("TimeKit",
		{
			"UVELTimeKit::UVELTimeKit()",
			"UVELTimeKit::IsDateTimeValid(FDateTime const&)",
			"UVELTimeKit::GetPrivateStaticClass()",
		});
}
