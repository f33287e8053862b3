// The text form of property values, as the editor copies and pastes them and
// console commands give their arguments.
#include "ValuesFixture.h"
#include <bit>
#include <cmath>

namespace
{
	// Adds text export by property name to the shared fixture. The helper is protected because
	// TEST_F derives a class from this one for each test.
	class TextForm : public ValuesFixture
	{
	protected:
		// Looks the property up by name and exports from its address inside Object. The lookup
		// result is used without a null test, so Name has to be a property the fixture knows.
		// ContainerPtrToValuePtr gets no index here, so for a fixed-size array this exports
		// element 0.
		FString Export(const UObject* Object, const char* Name) const
		{
			FString Text;
			const FProperty* Found = Property(Name);
			Found->ExportTextItem_Direct(Text, Found->ContainerPtrToValuePtr(Object));
			return Text;
		}
	};
}

TEST_F(TextForm, EveryKindOfPropertyWritesItsTextForm)
{
	UFixtureValues* Values = NewFilledValues();
	const FString ListenerPath = Listener->GetPathName();
	const struct
	{
		const char* Property;
		// An FString rather than a literal, because several expected texts are built at run time
		// from the paths of the listener and of the part.
		FString Text;
	} Cases[] = {
		{"Tiny", "-8"},
		{"Huge", "18446744073709551615"},
		{"Ratio", "0.1"},
		{"Precise", "0.3333333333333333"},
		{"bNative", "True"},
		{"bBitA", "False"},
		{"Id", "Key"},
		{"Label", R"("a \"quoted\" line\n\tand more")"},
		{"Title", R"("Title")"},
		{"Color", "Blue"},
		{"Shape", "Square"},
		{"Row",
			R"((Id=RowId,Tags=("x","y"),Counts=((One,1)),Names=(N),Weight=2.5,Color=Red,bFlagA=True,bFlagB=False,Location=(X=4,Y=5,Z=6)))"},
		{"Plain", ListenerPath},
		{"Soft", "/Game/Maps/NotLoaded.NotLoaded"},
		{"PartClass", "/Script/CoreUObjectFixtures.FixturePart"},
		{"Part", Values->Part->GetPathName()},
		{"Numbers", "(3,1,4)"},
		{"Places", "((Home,(X=1,Y=0,Z=0)))"},
		{"Nickname", R"("Bob")"},
		{"Query", ListenerPath + ".AnswerQuery"},
		{"OnChanged", "(" + ListenerPath + ".HandleChanged)"},
	};
	for (const auto& Case : Cases) EXPECT_EQ(Export(Values, Case.Property), Case.Text) << Case.Property;

	// The same properties on an object that was not filled: an empty reference and an unbound
	// delegate both write None, while an unset optional writes no characters at all.
	const UFixtureValues* Defaults = NewValues();
	EXPECT_EQ(Export(Defaults, "Nickname"), "") << "an optional that is not set writes nothing";
	EXPECT_EQ(Export(Defaults, "Plain"), "None");
	EXPECT_EQ(Export(Defaults, "Query"), "None");
	EXPECT_EQ(Export(Defaults, "Count_IsSet"), "False") << "text export sees what saving skips";
}

// Exports each property of a filled object, imports that text into a second object and compares
// the two, so a property added to the fixture class is covered without a change here.
TEST_F(TextForm, EveryKindOfPropertyReadsBackWhatItWrote)
{
	const UFixtureValues* Values = NewFilledValues();
	UFixtureValues* Read = NewValues();
	for (TFieldIterator<FProperty> It(ValuesClass); It; ++It)
	{
		// A property declared as a fixed-size array holds ArrayDim values, and each has its own
		// text. Other properties have an ArrayDim of 1 and go round once.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			const void* Source = It->ContainerPtrToValuePtr(Values, Index);
			void* Target = It->ContainerPtrToValuePtr(Read, Index);
			FString Text, Error;
			It->ExportTextItem_Direct(Text, Source);
			EXPECT_TRUE(It->ImportText_Direct(Text.View(), Target, Error)) << *Error;
			EXPECT_TRUE(It->Identical(Target, Source)) << *It->GetName() << " from " << *Text;
		}
	}
	// Views compare character by character, so a reader that changed upper to lower case is caught
	// here whatever Identical makes of it.
	EXPECT_EQ(Read->Label.View(), Values->Label.View()) << "with its case";
	EXPECT_EQ(Read->Part, Values->Part) << "a path names the same object";
}

TEST_F(TextForm, BadTextIsAnErrorAtItsColumnAndChangesNothing)
{
	using namespace std::string_view_literals;
	// Columns count from 1 and point at the offending token, not at the start of the value. In
	// (Weight=1,Weight=2) the parenthesis is column 1, the first member fills 2 to 9 and the comma
	// is 10, so the repeated name is at 11. Text that ends too early is reported one past its end:
	// (1,2 has four characters and gives column 5.
	const struct
	{
		const char* Property;
		// A view carries its length, so the sv literals keep their embedded zero: 12\0junk arrives
		// as seven characters. From a plain literal the view would stop at the zero and the reader
		// would see a valid 12.
		std::string_view Text;
		// Number cases sit just outside what the type holds: 1e39 is above the largest float,
		// about 3.4e38, and 1e-50 would round to zero. A float NaN has 22 payload bits below its
		// quiet bit, so 0x400000 does not fit. A bare snan is refused because a signaling NaN with
		// no payload would have the bits of infinity.
		const char* Error;
	} Cases[] = {
		{"Count", "12x", "FixtureValues.Count: column 1: '12x' is not a valid int32"},
		{"Count", "12\0junk"sv, "FixtureValues.Count: column 1: '12\\x00junk' is not a valid int32"},
		{"Tiny", "200", "FixtureValues.Tiny: column 1: '200' is not a valid int8"},
		{"Ratio", "half", "FixtureValues.Ratio: column 1: 'half' is not a valid float"},
		{"Ratio", R"("")", "FixtureValues.Ratio: column 1: '' is not a valid float"},
		{"Ratio", "1e39", "FixtureValues.Ratio: column 1: '1e39' is not a valid float"},
		{"Ratio", "1e-50", "FixtureValues.Ratio: column 1: '1e-50' is not a valid float"},
		{"Precise", "-1e309", "FixtureValues.Precise: column 1: '-1e309' is not a valid double"},
		{"Precise", "1e-400", "FixtureValues.Precise: column 1: '1e-400' is not a valid double"},
		{"Ratio", "snan", "FixtureValues.Ratio: column 1: 'snan' is not a valid float"},
		{"Ratio", R"t("nan(0x400000)")t", "FixtureValues.Ratio: column 1: 'nan(0x400000)' is not a valid float"},
		{"Precise", R"t("nan(42)")t", "FixtureValues.Precise: column 1: 'nan(42)' is not a valid double"},
		{"Precise", "nanny", "FixtureValues.Precise: column 1: 'nanny' is not a valid double"},
		{"OnChanged", "(None)", "FixtureValues.OnChanged: column 2: None is not a binding; a list without any is ()"},
		{"bNative", "true\0"sv, "FixtureValues.bNative: column 1: 'true\\x00' is not True or False"},
		{"Color", "7", "FixtureValues.Color: column 1: '7' is not an entry of EFixtureColor"},
		{"Shape", "3", "FixtureValues.Shape: column 1: '3' is not an entry of EFixtureShape"},
		{"Flags", "4", "FixtureValues.Flags: column 1: '4' is not an entry of EFixtureFlags"},
		{"Row", "(Weight=1,Weight=2)", "FixtureValues.Row: column 11: member 'Weight' is given twice"},
		{"Places", "((Home,(X=1)),(Home,(X=2)))", "FixtureValues.Places: column 16: key Home is given twice"},
		{"Words", R"(("a","A"))", "FixtureValues.Words: column 6: element \"A\" is given twice"},
		{"Count", "", "FixtureValues.Count: column 1: expected a value"},
		{"bNative", "maybe", "FixtureValues.bNative: column 1: 'maybe' is not True or False"},
		{"Numbers", "(1,2", "FixtureValues.Numbers: column 5: expected ')' before the end"},
		{"Numbers", "(1) x", "FixtureValues.Numbers: column 5: unexpected text after the value"},
		{"Numbers", "(1,,2)", "FixtureValues.Numbers: column 4: expected a value before ','"},
		{"Row", "(Nope=1)", "FixtureValues.Row: column 2: FixtureDerivedRow has no member 'Nope'"},
		{"Row", "(Weight=2.5,Color=Purple)", "FixtureValues.Row: column 19: 'Purple' is not an entry of EFixtureColor"},
		{"Label", R"("open)", "FixtureValues.Label: column 1: unterminated quote"},
		{"Label", R"("a\qb")", "FixtureValues.Label: column 3: unknown escape '\\q'"},
		{"Places", "((Home,1))", "FixtureValues.Places: column 8: expected '('"},
		{"Plain", "/Script/Nowhere.Thing", "FixtureValues.Plain: column 1: no object is loaded at '/Script/Nowhere.Thing'"},
		{"PartClass", "/Script/CoreUObject.Object", "FixtureValues.PartClass: column 1: Object is not a subclass of FixturePart"},
		{"Query", "/Script/CoreUObjectFixtures.Nothing",
			"FixtureValues.Query: column 1: /Script/CoreUObjectFixtures has no function 'Nothing'"},
	};
	// One object serves all the cases, which works because a refused import leaves it untouched.
	// Before is still taken anew for each case, so one failure does not spill into the next.
	UFixtureValues* Values = NewFilledValues();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Error);
		const FProperty* Target = Property(Case.Property);
		const FString Before = Export(Values, Case.Property);
		FString Error;
		EXPECT_FALSE(Target->ImportText_Direct(Case.Text, Target->ContainerPtrToValuePtr(Values), Error));
		EXPECT_EQ(Error.View(), std::string_view(Case.Error));
		// This matters most where the error comes late: in (Weight=2.5,Color=Purple) the weight is
		// already read when the colour fails, and it must not reach the object.
		EXPECT_EQ(Export(Values, Case.Property), Before) << "the value is left as it was";
	}
}

TEST_F(TextForm, StructureTextMayLeaveMembersOutAndSpellItsWordsFreely)
{
	UFixtureValues* Values = NewValues();
	const FProperty* Row = Property("Row");
	FString Error;
	// Covers spaces around punctuation, yes for a boolean, an enumeration entry given by number,
	// and Weight= with nothing after it, which reads as an optional that is not set. ASSERT stops
	// the test here, since the checks below mean nothing if the import failed.
	ASSERT_TRUE(Row->ImportText_Direct(
		R"( ( Tags = ( "a b" , c d ) , bFlagA=yes, Weight=, Color=4 ) )", Row->ContainerPtrToValuePtr(Values), Error))
		<< *Error;
	EXPECT_EQ(Values->Row.Tags, (TArray<FString>{"a b", "c d"})) << "a bare word keeps its inner spaces";
	EXPECT_TRUE(Values->Row.bFlagA);
	EXPECT_FALSE(Values->Row.Weight.IsSet());
	EXPECT_EQ(Values->Row.Color, EFixtureColor::Green) << "an entry by its value";
	EXPECT_EQ(Values->Row.Location.X, 1.0) << "a member left out keeps its value";

	// A leading zero does not mean octal, so 010 is 10 and not 8. The sign comes before the
	// prefix: -0X1f is -(16 + 15) = -31.
	for (const auto& [Text, Count] : {std::pair{"010", 10}, std::pair{"0x10", 16}, std::pair{"-0X1f", -31}, std::pair{"+5", 5}})
	{
		ASSERT_TRUE(Property("Count")->ImportText_Direct(Text, &Values->Count, Error)) << *Error;
		EXPECT_EQ(Values->Count, Count) << Text << ": decimal, or hexadecimal after 0x";
	}
}

// Numbers a property holds read as they are written; a bit-flag enumeration takes
// any combination of its entries.
TEST_F(TextForm, NumbersThatFitAreTakenAsWritten)
{
	UFixtureValues* Values = NewValues();
	FString Error;
	// 11 is 8 + 2 + 1. It is accepted as a combination, although a lone 4 is refused as no entry
	// of the same enumeration.
	ASSERT_TRUE(Property("Flags")->ImportText_Direct("11", &Values->Flags, Error)) << *Error;
	EXPECT_EQ(Values->Flags, EFixtureFlags(11));
	FString Flags;
	Property("Flags")->ExportTextItem_Direct(Flags, &Values->Flags);
	EXPECT_EQ(Flags, "11");
	// The flags still hold 11 at this point, so this also shows that an import replaces the old
	// bits instead of adding to them.
	ASSERT_TRUE(Property("Flags")->ImportText_Direct("Bright", &Values->Flags, Error)) << *Error;
	EXPECT_EQ(Values->Flags, EFixtureFlags::Bright);
	// 1e-40 lies below the smallest normal float, about 1.2e-38, but a subnormal can hold it. The
	// check for more than zero tells it from a number that underflowed.
	ASSERT_TRUE(Property("Ratio")->ImportText_Direct("1e-40", &Values->Ratio, Error)) << *Error << ": a float holds it, less precisely";
	EXPECT_GT(Values->Ratio, 0.0f);
	ASSERT_TRUE(Property("Ratio")->ImportText_Direct("-inf", &Values->Ratio, Error)) << *Error << ": as infinity writes itself";
	EXPECT_TRUE(std::isinf(Values->Ratio));
}

// Infinities and NaNs read back with the bits they were written from, as saved
// forms keep them: a NaN with its sign and payload, a signaling one included.
TEST_F(TextForm, NonFiniteNumbersReadBackBitForBit)
{
	const struct
	{
		// Expected values are given as bits because a NaN compares unequal even to itself, and -0
		// compares equal to 0. In 0x7fc0002a the quiet bit 0x400000 is set and 0x2a remains as
		// payload; with the quiet bit clear the text begins with snan. A quiet NaN without payload
		// is written as plain nan.
		uint32 Bits;
		const char* Text;
	} Floats[] = {
		{0x7fc00000, "nan"},
		{0xffc00000, "-nan"},
		{0x7fc0002a, R"t("nan(0x2a)")t"},
		{0x7f800001, R"t("snan(0x1)")t"},
		{0xffbfffff, R"t("-snan(0x3fffff)")t"},
		{0x7f800000, "inf"},
		{0xff800000, "-inf"},
		{0x80000000, "-0"},
	};
	const struct
	{
		// The same layout at double width: the quiet bit is the top one of 52 mantissa bits, so
		// 0x7ff8000000000abc is a quiet NaN with payload 0xabc.
		uint64 Bits;
		const char* Text;
	} Doubles[] = {
		{0x7ff8000000000000, "nan"},
		{0x7ff8000000000abc, R"t("nan(0xabc)")t"},
		{0xfff0000000000001, R"t("-snan(0x1)")t"},
		{0x7ff0000000000000, "inf"},
	};
	UFixtureValues* Values = NewValues();
	UFixtureValues* Read = NewValues();
	FString Error;
	// Member has to be the field of Values that Name refers to, because Export reads it back
	// through the property. Bits must be as wide as Member or bit_cast does not compile. A failed
	// ASSERT leaves only this lambda, so the remaining cases still run.
	const auto ExpectReadBack = [&](const char* Name, auto& Member, auto Bits, const char* Text) {
		using T = std::remove_reference_t<decltype(Member)>;
		SCOPED_TRACE(Text);
		Member = std::bit_cast<T>(Bits);
		EXPECT_EQ(Export(Values, Name), Text);
		void* Target = Property(Name)->ContainerPtrToValuePtr(Read);
		ASSERT_TRUE(Property(Name)->ImportText_Direct(Text, Target, Error)) << *Error;
		EXPECT_EQ(std::bit_cast<decltype(Bits)>(*static_cast<T*>(Target)), Bits);
		// Identical has to agree with the bit comparison even for NaNs, where the == operator
		// would say they differ.
		EXPECT_TRUE(Property(Name)->Identical(Target, &Member));
	};
	for (const auto& Case : Floats) ExpectReadBack("Ratio", Values->Ratio, Case.Bits, Case.Text);
	for (const auto& Case : Doubles) ExpectReadBack("Precise", Values->Precise, Case.Bits, Case.Text);
	// Spelled in any case, as the C library spells them.
	for (const auto& [Text, Bits] :
		{std::pair{"NaN", 0x7fc00000u}, std::pair{R"t("+NAN(0X2A)")t", 0x7fc0002au}, std::pair{"-Infinity", 0xff800000u}})
	{
		// Import takes more spellings than export writes: a leading plus, capitals and the long
		// word Infinity.
		ASSERT_TRUE(Property("Ratio")->ImportText_Direct(Text, &Read->Ratio, Error)) << *Error;
		EXPECT_EQ(std::bit_cast<uint32>(Read->Ratio), Bits) << Text;
	}
	// Both are quiet NaNs and differ only in payload, 1 against 2, so a comparison that merely
	// asked whether both are NaN would wrongly call them identical.
	Values->Ratio = std::bit_cast<float>(0x7fc00001u);
	Read->Ratio = std::bit_cast<float>(0x7fc00002u);
	EXPECT_FALSE(Property("Ratio")->Identical(&Read->Ratio, &Values->Ratio)) << "NaNs of other payloads differ";
}

// A multicast delegate's bindings are a set: text names each once and never None.
// A binding whose object is gone binds nothing and is not written.
TEST_F(TextForm, MulticastBindingsAreEachGivenOnce)
{
	const FProperty* OnChanged = Property("OnChanged");
	const FString Binding = Listener->GetPathName() + ".HandleChanged";
	UFixtureValues* Values = NewFilledValues();
	FString Error;
	// The expected column follows from the length of the path: the parenthesis is column 1, the
	// first binding starts at 2, and the comma falls at its length plus 2, so the second entry
	// starts at its length plus 3. A binding of 10 characters would give column 13.
	const struct
	{
		FString Text;
		FString Error;
	} Cases[] = {
		{"(" + Binding + "," + Binding + ")",
			FString::Printf("FixtureValues.OnChanged: column %d: binding %s is given twice", int32(Binding.Len()) + 3, *Binding)},
		{"(" + Binding + ",None)",
			FString::Printf(
				"FixtureValues.OnChanged: column %d: None is not a binding; a list without any is ()", int32(Binding.Len()) + 3)},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_FALSE(OnChanged->ImportText_Direct(Case.Text.View(), &Values->OnChanged, Error));
		EXPECT_EQ(Error, Case.Error);
		EXPECT_EQ(Export(Values, "OnChanged"), "(" + Binding + ")") << "the value is left as it was";
	}

	UObject* Gone = NewFixtureObject<UObject>("FixtureListener");
	FScriptDelegate Stale;
	// Binding comes before the destruction below, so the delegate refers to an object that did
	// exist.
	Stale.BindUFunction(Gone, "HandleChanged");
	// Put in front of the live binding, so the export must skip the entry without leaving a comma
	// behind where the list begins.
	Values->OnChanged.InvocationList.Insert(Stale, 0);
	Gone->ConditionalBeginDestroy();
	EXPECT_EQ(Export(Values, "OnChanged"), "(" + Binding + ")");
}

// Structures inside structures as deep as values may go read; deeper, the text is
// refused where the next level begins, before the stack runs out.
TEST_F(TextForm, StructuresNestedBeyondTheLimitAreRefused)
{
	// Each level beyond the innermost adds a structure and its Children array, hence two
	// parentheses on either side. Two levels give (Children=((Value=1))).
	const auto TreeText = [](int32 Levels) {
		FString Text;
		for (int32 Level = 1; Level < Levels; ++Level) Text += "(Children=(";
		Text += "(Value=1)";
		for (int32 Level = 1; Level < Levels; ++Level) Text += "))";
		return Text;
	};
	UFixtureValues* Values = NewValues();
	const FProperty* Tree = Property("Tree");
	FString Error;
	// Exactly 64 levels is the deepest text that is accepted, and the depth check confirms that no
	// level was dropped.
	ASSERT_TRUE(Tree->ImportText_Direct(TreeText(64).View(), &Values->Tree, Error)) << *Error;
	EXPECT_EQ(TreeDepth(Values->Tree), 64);

	// Starts again from a single node, so that a depth of 1 after the refusal shows nothing was
	// written; the tree from the import above would hide that.
	Values->Tree = FFixtureNode();
	EXPECT_FALSE(Tree->ImportText_Direct(TreeText(10000).View(), &Values->Tree, Error));
	// Each opening (Children=( is 11 characters, so 64 levels take up 704 columns and the 65th
	// structure would begin at 705.
	EXPECT_EQ(Error, "FixtureValues.Tree: column 705: structures nest deeper than 64 levels");
	EXPECT_EQ(TreeDepth(Values->Tree), 1) << "the value is left as it was";
}
