/*
 * Checks the UITextKit module through reflection: types, functions and parameters are found by
 * their names as strings, so a renamed one fails at run time and not when compiling. The first
 * tests compare what is registered, namely counts, flags and signatures. The next ones fill
 * parameter records and call the functions on the class default object, comparing the results with
 * fixed answers. The last looks at the symbols the module exports.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

namespace
{
	// These three return entries are shared by the signature table, so each type is spelled once.
	// Reflection names the property for a return value ReturnValue, whatever the function.
	const FExpectedParam ReturnText{"ReturnValue", "FText", ReturnParam};
	const FExpectedParam ReturnString{"ReturnValue", "FString", ReturnParam};
	const FExpectedParam ReturnTexts{"ReturnValue", "TArray<FText>", ReturnParam};
}

// The string in the base names the module under test. Types() without an argument looks there,
// while the widget test passes "UMG" to look in another module.
class UITextKitTest : public TModuleTest<"UITextKit">
{
protected:
	// Reflection drops the type prefix, so the C++ class UUITextKit is registered as UITextKit,
	// with one U fewer.
	static UClass* TextKit() { return Types().Class("UITextKit"); }
	// A static function called through reflection still needs an object to be called on. The class
	// default object serves, so no instance has to be made.
	static UObject* TextKitDefaults() { return TextKit()->GetDefaultObject(); }
};

TEST_F(UITextKitTest, RegistersTheLibraryAndTheTimeFormat)
{
	// These are totals for the module, so adding a reflected class or enumeration means raising
	// them here too.
	ExpectGameModule("UITextKit", {.Classes = 1, .Enumerations = 1});
	ExpectExportedBlueprintClass(TextKit(), "/Script/Engine.BlueprintFunctionLibrary");
	// Reflected members would be chained here. Functions are kept in a separate list, so this
	// stays null although the class has many of them.
	EXPECT_EQ(TextKit()->ChildProperties, nullptr);

	UEnum* Format = Types().Enum("ERemainingTimeFormat");
	ExpectEnumerators(Format, {{"Short", 0}, {"Long", 1}, {"EndsIn", 2}});
	EXPECT_EQ(Format->CppForm, UEnum::ECppForm::EnumClass);
	EXPECT_EQ(Format->MetaData.Get("BlueprintType"), "true");
}

TEST_F(UITextKitTest, FunctionsAreStaticWithTheirParametersInOrder)
{
	// Each row gives a name, its flags and the parameters in declaration order, with the return
	// value last. SetConditionalWidgetVisibility returns nothing, so its row has no such entry. A
	// const reference to FText or FString counts as a plain input, but one to FColor or FDateTime
	// is a const reference parameter and brings FUNC_HasOutParms with it, even though the function
	// can't write to it.
	const std::vector<FExpectedFunction> Expected = {
		{"AddBoldTextTag", BlueprintPure | FUNC_Static | FUNC_Public, {{"text", "FText", InParam}, ReturnText}},
		{"DivideWithRemainder", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"dividend", "int32", ConstParam}, {"divisor", "int32", ConstParam}, {"remainder", "int32", OutParam},
				{"ReturnValue", "int32", ReturnParam}}},
		{"GetBeautifiedNumericString", BlueprintPure | FUNC_Static | FUNC_Public, {{"value", "int32", ConstParam}, ReturnString}},
		{"GetBeautifiedNumericText", BlueprintPure | FUNC_Static | FUNC_Public, {{"value", "int32", ConstParam}, ReturnText}},
		{"GetDPIScale", BlueprintPure | FUNC_Static | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"GetEmblemQualityText", BlueprintPure | FUNC_Static | FUNC_Public, {{"emblemQuality", "EEmblemQuality", ConstParam}, ReturnText}},
		{"GetHexNoAlphaFromColor", BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"color", "FColor", ConstRefParam}, ReturnString}},
		{"GetItemTypeName", BlueprintPure | FUNC_Static | FUNC_Public, {{"itemType", "EInventoryItemType", InParam}, ReturnText}},
		{"GetNextUpdateRate", BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"endTime", "FDateTime", ConstRefParam}, {"ReturnValue", "float", ReturnParam}}},
		{"GetRemainingTimeText", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"endDateTime", "FDateTime", ConstRefParam}, {"timeFormat", "ERemainingTimeFormat", InParam},
				{"numberOfDigits", "int32", ConstParam}, ReturnText}},
		{"GetTextArrayBasedOnSourceTags", BlueprintPure | FUNC_Static | FUNC_Public, {{"tags", "EItemSourceTag", ConstParam}, ReturnTexts}},
		{"GetTextArrayBasedOnSpecialProperties", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"propertyFlags", "ECustomizationSpecialProperty", ConstParam}, ReturnTexts}},
		{"GetTextBasedOnRarity", BlueprintPure | FUNC_Static | FUNC_Public, {{"rarity", "EItemRarity", ConstParam}, ReturnText}},
		{"GetTextBasedOnSourceTag", BlueprintPure | FUNC_Static | FUNC_Public, {{"tag", "EItemSourceTag", ConstParam}, ReturnText}},
		{"GetTextBasedOnSpecialProperty", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"propertyFlag", "ECustomizationSpecialProperty", ConstParam}, ReturnText}},
		{"HasOuter", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"object", "UObject*", ConstParam}, {"root", "UObject*", InParam}, {"ReturnValue", "bool", ReturnParam}}},
		{"SetConditionalWidgetVisibility", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"widget", "UWidget*", InParam}, {"condition", "bool", ConstParam}, {"trueVisibility", "ESlateVisibility", ConstParam},
				{"falseVisibility", "ESlateVisibility", ConstParam}}},
		{"Truncate", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"str", "FString", InParam}, {"characterLimit", "int32", InParam}, {"truncateOnSpace", "bool", InParam}, ReturnString}},
		{"WrapTextWithStyleTag", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"text", "FText", InParam}, {"style", "FText", InParam}, ReturnText}},
	};
	ExpectFunctions(TextKit(), Expected);
	EXPECT_EQ(FindProperty<FProperty>(TextKit()->FindFunctionByName("HasOuter"), "object")->GetMetaData("NativeConst"), "")
		<< "a pointer to a const object";
}

TEST_F(UITextKitTest, EveryFunctionAnswersItsPlaceholderWhateverItIsGiven)
{
	UObject* Defaults = TextKitDefaults();
	// The sample already contains a style tag, so text with markup is passed in as well.
	const FText Sample = FText::FromString(TEXT("<Keyword>Exposed</>"));
	// The lambda sets the inputs by parameter name, and the type given to Param must match how the
	// parameter is stored.
	ExpectPlaceholderResult(Defaults, "AddBoldTextTag", [&](FParameterRecord& Call) { Call.Param<FText>("text") = Sample; });
	ExpectPlaceholderResult(Defaults, "GetBeautifiedNumericString", [](FParameterRecord& Call) { Call.Param<int32>("value") = 1234567; });
	ExpectPlaceholderResult(Defaults, "GetBeautifiedNumericText", [](FParameterRecord& Call) { Call.Param<int32>("value") = -42; });
	ExpectPlaceholderResult(
		Defaults, "GetHexNoAlphaFromColor", [](FParameterRecord& Call) { Call.Param<FColor>("color") = FColor(255, 128, 0); });
	// FDateTime counts ticks of 100 nanoseconds, so this is a fixed moment and the input doesn't
	// depend on the clock.
	ExpectPlaceholderResult(
		Defaults, "GetNextUpdateRate", [](FParameterRecord& Call) { Call.Param<FDateTime>("endTime") = FDateTime(638000000000000000); });
	ExpectPlaceholderResult(Defaults, "GetRemainingTimeText", [](FParameterRecord& Call) {
		Call.Param<FDateTime>("endDateTime") = FDateTime(638000000000000000);
		// The enumeration is stored in one byte and is written as such; 2 is EndsIn.
		Call.Param<uint8>("timeFormat") = 2;
		Call.Param<int32>("numberOfDigits") = 3;
	});
	// The root passed is the object's real outer, so the answer can't be put down to unrelated
	// inputs.
	ExpectPlaceholderResult(Defaults, "HasOuter", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("object") = Defaults;
		Call.Param<UObject*>("root") = Defaults->GetOuter();
	});
	// The string has 22 characters and the limit of 4 falls inside the word "long", so both the
	// limit and the space option have something to act on.
	ExpectPlaceholderResult(Defaults, "Truncate", [](FParameterRecord& Call) {
		Call.Param<FString>("str") = TEXT("a long sentence to cut");
		Call.Param<int32>("characterLimit") = 4;
		Call.Param<bool>("truncateOnSpace") = true;
	});
	ExpectPlaceholderResult(Defaults, "WrapTextWithStyleTag", [&](FParameterRecord& Call) {
		Call.Param<FText>("text") = Sample;
		Call.Param<FText>("style") = FText::FromString(TEXT("Bold"));
	});
}

TEST_F(UITextKitTest, EnumerationTextsAreEmptyForEveryValueEvenUnknownOnes)
{
	UObject* Defaults = TextKitDefaults();
	// Pairs a function with the name of its one parameter, since that name differs from function
	// to function.
	struct FEnumerationInput
	{
		const char* Function;
		const char* Param;
	};
	const FEnumerationInput ByteEnumerations[] = {
		{"GetEmblemQualityText", "emblemQuality"},
		{"GetItemTypeName", "itemType"},
		{"GetTextBasedOnRarity", "rarity"},
		{"GetTextBasedOnSourceTag", "tag"},
		{"GetTextArrayBasedOnSourceTags", "tags"},
	};
	for (const FEnumerationInput& Input : ByteEnumerations)
	{
		// The values take in both ends of the byte's range. The braces make a list of int, and
		// each value fits a uint8, so nothing is lost in the conversion.
		for (uint8 Value : {0, 1, 200, 255})
		{
			ExpectPlaceholderResult(Defaults, Input.Function, [&](FParameterRecord& Call) { Call.Param<uint8>(Input.Param) = Value; });
		}
	}
	// These enumerations are stored in 64 bits, so they need a wider write than the byte-sized
	// ones above.
	const FEnumerationInput WideEnumerations[] = {
		{"GetTextBasedOnSpecialProperty", "propertyFlag"},
		{"GetTextArrayBasedOnSpecialProperties", "propertyFlags"},
	};
	for (const FEnumerationInput& Input : WideEnumerations)
	{
		// 0x100000000 has its only set bit just above the low 32, so it would turn into 0 if the
		// value were cut to 32 bits; -1 sets all 64 bits. The casts give the list a single element
		// type, without which the loop wouldn't compile.
		for (int64 Value : {int64(0), int64(1), int64(0x100000000), int64(-1)})
		{
			ExpectPlaceholderResult(Defaults, Input.Function, [&](FParameterRecord& Call) { Call.Param<int64>(Input.Param) = Value; });
		}
	}
}

TEST_F(UITextKitTest, DivideWithRemainderAnswersZeroAndLeavesTheRemainderAlone)
{
	UFunction* Divide = FunctionOf(TextKit(), "DivideWithRemainder");
	// An ordinary divisor, zero and a negative one. Real division of 17 by 3 would give 5 with 2
	// left over, and by 0 would be undefined in C++, so the same answer for all three shows that
	// the divisor plays no part.
	for (int32 Divisor : {3, 0, -1})
	{
		// A new record for each divisor keeps values from one call out of the next.
		FParameterRecord Call(Divide);
		Call.Param<int32>("dividend") = 17;
		Call.Param<int32>("divisor") = Divisor;
		// Both outputs start with values the call wouldn't produce by chance. The return value
		// must change from 99 to 0, which proves the call wrote it, while 1234 must survive, which
		// proves the remainder wasn't touched.
		Call.Param<int32>("remainder") = 1234;
		Call.Param<int32>("ReturnValue") = 99;
		Call.CallOnDefaultObject();
		EXPECT_EQ(Call.Param<int32>("ReturnValue"), 0) << "divisor " << Divisor;
		EXPECT_EQ(Call.Param<int32>("remainder"), 1234) << "divisor " << Divisor;
	}
}

TEST_F(UITextKitTest, SetConditionalWidgetVisibilityLeavesTheWidgetAsItWas)
{
	UClass* WidgetClass = Types("UMG").Class("Widget");
	// UWidget is abstract, so its default object stands in for an instance.
	UObject* Widget = WidgetClass->GetDefaultObject();
	// The enumeration is taken from the widget's own property, so its values can be looked up by
	// name without including a header.
	const UEnum* SlateVisibility = FindProperty<FEnumProperty>(WidgetClass, "Visibility")->GetEnum();
	// Fixes the starting point. Hidden and Collapsed, passed below, both differ from Visible, so
	// applying either of them would show.
	ExpectValues(Widget, {{"Visibility", R"("Visible")"}});
	UFunction* SetVisibility = TextKit()->FindFunctionByName("SetConditionalWidgetVisibility");
	// The cast gives both list entries the same type, which the loop needs. With a null target the
	// call must simply return, and the real widget is still checked afterwards.
	for (UObject* Target : {Widget, static_cast<UObject*>(nullptr)})
	{
		for (bool bCondition : {true, false})
		{
			FParameterRecord Call(SetVisibility);
			Call.Param<UObject*>("widget") = Target;
			Call.Param<bool>("condition") = bCondition;
			Call.Param<uint8>("trueVisibility") = uint8(SlateVisibility->GetValueByName("Hidden"));
			Call.Param<uint8>("falseVisibility") = uint8(SlateVisibility->GetValueByName("Collapsed"));
			Call.CallOnDefaultObject();
			ExpectValues(Widget, {{"Visibility", R"("Visible")"}});
		}
	}
}

TEST_F(UITextKitTest, ExportsTheWholeClassAndTheEnumerationAccessors)
{
	// UITEXTKIT_API stands on the whole class, so its members are exported together and one
	// function is enough to represent the others. The enumeration has no such macro; its accessors
	// come from the generated reflection code.
	ExpectExports("UITextKit",
		{
			"UUITextKit::UUITextKit()",
			"UUITextKit::GetPrivateStaticClass()",
			"UUITextKit::AddBoldTextTag(FText const&)",
			"Z_Construct_UEnum_UITextKit_ERemainingTimeFormat()",
			"UEnum* StaticEnum<ERemainingTimeFormat>()",
		});
}
