/*
 * Checks the KilnAsserts module through reflection and its exports: one class with one function,
 * its signature, its answer for each condition and context, and its exported symbols.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

class KilnAssertsTest : public TModuleTest<"KilnAsserts">
{
protected:
	static UClass* Library() { return Types().Class("KilnAssertBlueprintLibrary"); }
};

TEST_F(KilnAssertsTest, RegistersALibraryWithEnsure)
{
	ExpectGameModule("KilnAsserts", {.Classes = 1});
	ExpectExportedBlueprintClass(Library(), "/Script/Engine.BlueprintFunctionLibrary");
	// The by-value const bool is expected with ConstParam, while the const reference Message is
	// expected as a plain input.
	ExpectFunction(Library(),
		{"Ensure", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"WorldContextObject", "UObject*", InParam}, {"bCondition", "bool", ConstParam}, {"Message", "FString", InParam},
				{"ReturnValue", "bool", ReturnParam}}});
	const UFunction* Ensure = Library()->FindFunctionByName("Ensure");
	EXPECT_FALSE(Ensure->HasMetaData("WorldContext")) << "the world context is an ordinary, visible parameter";
	EXPECT_FALSE(Ensure->HasMetaData("HidePin"));
}

TEST_F(KilnAssertsTest, EnsureAnswersFalseWhateverTheCondition)
{
	UObject* Defaults = Library()->GetDefaultObject();
	// Two conditions times two contexts make four calls, covering a null context as well as a live
	// object.
	for (bool bCondition : {true, false})
	{
		for (UObject* Context : {Defaults, static_cast<UObject*>(nullptr)})
		{
			ExpectPlaceholderResult(Defaults, "Ensure", [&](FParameterRecord& Call) {
				Call.Param<UObject*>("WorldContextObject") = Context;
				Call.Param<bool>("bCondition") = bCondition;
				Call.Param<FString>("Message") = TEXT("the door has no owner");
			});
		}
	}
}

TEST_F(KilnAssertsTest, ExportsTheClass)
{
	// A const on a by-value parameter is not part of the function's type, so const bool bCondition
	// is exported as plain bool.
	ExpectExports("KilnAsserts",
		{
			"UKilnAssertBlueprintLibrary::UKilnAssertBlueprintLibrary()",
			"UKilnAssertBlueprintLibrary::Ensure(UObject*, bool, FString const&)",
		});
}
