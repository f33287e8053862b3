/*
 * Checks the parser by running whole header texts through LexHeader and ParseHeader and inspecting
 * the declarations that result. Parse does both steps and returns the source, the header model and
 * the diagnostics together. Tests then cast entries of Header.Types to the declaration kind their
 * source wrote, so the source and the cast have to agree. The table-driven tests build a small
 * header around each case and read one value from it.
 */
#include "Parser.h"

#include <gtest/gtest.h>

namespace
{
	struct FParsed
	{
		std::string Source; // the tokens view into it
		FHeader Header;
		FDiagnostics Diagnostics;
	};

	// Lexes and parses Source under the path Test.h. Parse errors do not fail the test here; they
	// stay in Diagnostics for the caller to check.
	std::unique_ptr<FParsed> Parse(std::string Source)
	{
		auto Parsed = std::make_unique<FParsed>();
		// The source is stored before lexing because the tokens view into the stored string.
		// Holding FParsed on the heap keeps that string at one address when the result is
		// returned.
		Parsed->Source = std::move(Source);
		Parsed->Header.Path = "Test.h";
		const FLexResult Lexed = LexHeader(Parsed->Source);
		// gtest's ASSERT_ macros return without a value, so a function with a result has to use
		// EXPECT_ and carry on.
		EXPECT_FALSE(Lexed.Error);
		ParseHeader(Parsed->Header, Lexed, Parsed->Diagnostics);
		return Parsed;
	}

	// The cast is unchecked, so the source must declare a class first. With no types, the
	// expectation records a failure and at(0) throws. The reference points into Parsed, which must
	// outlive it.
	const FClassDecl& OnlyClass(const FParsed& Parsed)
	{
		EXPECT_EQ(Parsed.Header.Types.size(), 1u);
		return static_cast<const FClassDecl&>(*Parsed.Header.Types.at(0));
	}

	TEST(ParserTest, StepsOverEverythingThatIsNotReflected)
	{
		// The class mixes reflected members with templates, lambdas, nested types, macros and a
		// string that contains UPROPERTY(). None of these may add a member, swallow the one after
		// it or upset the access level.
		const auto Parsed = Parse(R"(
UCLASS()
class UTricky : public UObject
{
	GENERATED_BODY()
	template <typename T, typename = std::enable_if_t<(sizeof(T) > 1)>>
	void Generic(T Value) { auto L = [this, Value]() { return Value > 1 ? Value : 2; }; }
	bool operator<(const UTricky& Other) const { return false; }
	TMap<FName, TArray<int32>> NotReflected{{"a", {1, 2}}};
	UE_DEPRECATED(5.0, "Use Other") int32 Old;
	SOME_MACRO_WITHOUT_SEMICOLON()
	UPROPERTY()
	int32 First;
	struct FNested { int32 Hidden; } Instance;
	enum class ELocal : uint8 { A, B };
	friend class UOther;
	static constexpr int32 Max = 3;
	const char* Text = "UPROPERTY() int32 Fake;";
	// UPROPERTY() int32 Commented;
protected:
	UFUNCTION()
	void Second(TFunction<void(int32, float)> Callback, int32 Count = Max > 2 ? 1 : 0);
	UPROPERTY()
	TArray<TPair<int32, float>> Third = {};
public:
	UFUNCTION()
	[[nodiscard]] int32 Fourth() const { return First; }
	UPROPERTY()
	uint8 bFifth : 1;
};
class FAfter { int32 Y; };
)");
		ASSERT_FALSE(Parsed->Diagnostics.HasErrors()) << Parsed->Diagnostics.FormattedLines().front();
		const FClassDecl& Class = OnlyClass(*Parsed);
		EXPECT_EQ(Class.GeneratedBodyLine, 5u);

		std::vector<std::pair<std::string, EAccess>> Properties;
		for (const FProperty& Property : Class.Properties) { Properties.emplace_back(Property.Name, Property.Access); }
		// First is private because a class starts out private. Hidden, inside the nested
		// structure, and Old, which has no UPROPERTY(), must not appear.
		const std::vector<std::pair<std::string, EAccess>> ExpectedProperties = {
			{"First", EAccess::Private}, {"Third", EAccess::Protected}, {"bFifth", EAccess::Public}};
		EXPECT_EQ(Properties, ExpectedProperties);

		ASSERT_EQ(Class.Functions.size(), 2u);
		EXPECT_EQ(Class.Functions[0].Name, "Second");
		EXPECT_EQ(Class.Functions[0].Access, EAccess::Protected);
		// The comma inside TFunction<void(int32, float)> belongs to the type and does not start
		// another parameter.
		ASSERT_EQ(Class.Functions[0].Params.size(), 2u);
		// The > in the default value is a comparison, so it must neither close a template list nor
		// cut the text short.
		EXPECT_EQ(Class.Functions[0].Params[1].DefaultValue, "Max > 2 ? 1 : 0");
		EXPECT_EQ(Class.Functions[1].Name, "Fourth");
		EXPECT_TRUE(Class.Functions[1].bConst);
		EXPECT_TRUE(Class.Properties[2].bBitfield);
	}

	TEST(ParserTest, NormalisesTypeText)
	{
		// The stored value drops a reference and the outermost const, but keeps a const that
		// applies to what a pointer points to: "UObject* const" becomes "UObject*", while "const
		// UObject*" stays as it is.
		const std::tuple<const char*, const char*, const char*> Cases[] = {
			// written, declaration, stored value
			{"const TMap<FName,TArray<int32>>&", "const TMap<FName, TArray<int32>>&", "TMap<FName, TArray<int32>>"},
			{"class UObject*", "UObject*", "UObject*"},
			{"const UObject*", "const UObject*", "const UObject*"},
			{"UObject* const", "UObject* const", "UObject*"},
			{"unsigned int", "unsigned int", "unsigned int"},
			{"::FVector", "::FVector", "::FVector"}, // looked up from the file's scope, in generated code too
			{"const FString", "const FString", "FString"},
			{"TArray<int32, TInlineAllocator<4>>", "TArray<int32, TInlineAllocator<4>>", "TArray<int32, TInlineAllocator<4>>"},
			{"TEnumAsByte<EFoo::Type>&", "TEnumAsByte<EFoo::Type>&", "TEnumAsByte<EFoo::Type>"},
		};
		for (const auto& [Written, Declaration, Value] : Cases)
		{
			// Each written type becomes that of the parameter P, so one function with one
			// parameter is expected per case.
			const auto Parsed =
				Parse(std::string("UCLASS() class UT : public UObject { GENERATED_BODY() UFUNCTION() void F(") + Written + " P); };");
			const FClassDecl& Class = OnlyClass(*Parsed);
			ASSERT_EQ(Class.Functions.size(), 1u) << Written;
			const FTypeExpr& Type = Class.Functions[0].Params.at(0).Type;
			EXPECT_EQ(Type.ToString(), Declaration);
			EXPECT_EQ(Type.ValueTypeString(), Value);
		}
	}

	TEST(ParserTest, ReadsSpecifierValuesAndMetadata)
	{
		const auto Parsed = Parse(R"(
USTRUCT()
struct FT
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, Category="A|B", meta=(ClampMin=-1.5, EditCondition="bA && B > 1", Hidden, Quoted="say \"hi\""),
			  HideCategories=(X, "Y Z"), ReplicatedUsing = OnRep_A)
	int32 Value;
};)");
		ASSERT_FALSE(Parsed->Diagnostics.HasErrors());
		const FProperty& Property = static_cast<const FStructDecl&>(*Parsed->Header.Types.at(0)).Properties.at(0);
		std::vector<std::string> Specifiers;
		for (const FSpecifier& Specifier : Property.Specifiers) { Specifiers.push_back(Specifier.ToString()); }
		// The meta list goes to Metadata and is not among the specifiers. Quotes are gone from the
		// values, and a parenthesised list stays one specifier.
		EXPECT_EQ(
			Specifiers, (std::vector<std::string>{"EditAnywhere", "Category=A|B", "HideCategories=(X, Y Z)", "ReplicatedUsing=OnRep_A"}));
		// A key without a value, such as Hidden, is kept with an empty text. Escapes are decoded,
		// so \"hi\" becomes "hi" in quotes.
		const FMetadata Expected = {{"ClampMin", "-1.5"}, {"EditCondition", "bA && B > 1"}, {"Hidden", ""}, {"Quoted", "say \"hi\""}};
		EXPECT_EQ(Property.Metadata, Expected);
	}

	TEST(ParserTest, DecodesStringLiteralsAsTheCompilerDoes)
	{
		// An octal escape takes at most three digits, so \0102 is \010, a backspace, followed by
		// 2. Escapes are decoded before neighbouring literals are joined: "\x4" "1" is the byte 4
		// and then the digit 1, not \x41. Beside a wide literal, \xE2 is the character U+00E2,
		// which takes the two bytes C3 A2 in UTF-8.
		const std::pair<std::string, std::string> Cases[] = {
			{"\"A\\\nB\"", "AB"},
			{"\"A\\\r\nB\"", "AB"},
			{R"("A\x41Z")", "AAZ"},
			{R"("\101\0102")", "A\b2"},
			{R"("a\tb\\c\"d\'e\?")", "a\tb\\c\"d'e?"},
			{R"("\u00e9")", "\xC3\xA9"},
			{R"(L"\x263A")", "\xE2\x98\xBA"},
			{R"(R"x(A\nB)x")", R"(A\nB)"},
			{R"("A" "B")", "AB"},
			{R"("\x4" "1")",
				"\x04"
				"1"},
			{R"x("\xE2" L"\x263A" R"(\n)")x", "\xC3\xA2\xE2\x98\xBA\\n"},
			{R"('a')", "a"},
			{R"('\'')", "'"},
			{R"(L'\x263A')", "\xE2\x98\xBA"},
		};
		for (const auto& [Literal, Text] : Cases)
		{
			const auto Parsed = Parse("USTRUCT() struct FT { GENERATED_BODY() UPROPERTY(meta=(Text=" + Literal + ")) int32 V; };");
			ASSERT_FALSE(Parsed->Diagnostics.HasErrors()) << Literal;
			const std::string* Decoded =
				static_cast<const FStructDecl&>(*Parsed->Header.Types.at(0)).Properties.at(0).Metadata.Find("Text");
			ASSERT_TRUE(Decoded) << Literal;
			EXPECT_EQ(*Decoded, Text) << Literal;
		}
	}

	// What the compiler never sees declares nothing: of a group whose conditions
	// are literals only the branch it takes is read.
	TEST(ParserTest, ReadsTheBranchTheCompilerTakes)
	{
		// Inside the #if 0 branch, the nested #ifdef takes the first #endif, and those in the
		// comment and the string close nothing. After #elif true && !(0) is taken, the later #elif
		// 1 is skipped although it is true. WITH_EDITOR needs no value, since || 1 and && 0 settle
		// the result either way.
		const auto Parsed = Parse(R"(#ifndef GUARD_H
#define GUARD_H
#if 0
UCLASS() class UGone : public UObject { GENERATED_BODY() };
#ifdef NESTED
#endif
/* #endif */ const char* Text = "#endif";
#else
UCLASS() class UKept : public UObject { GENERATED_BODY() };
#endif
#if 1
USTRUCT() struct FKeptIf { GENERATED_BODY() };
#else
USTRUCT() struct FKeptIf { GENERATED_BODY() };
#endif
#if false // nothing here
USTRUCT() struct FGone { GENERATED_BODY() };
#elif (0) || !1
USTRUCT() struct FGone { GENERATED_BODY() };
#elif true && !(0)
USTRUCT() struct FKeptElif { GENERATED_BODY() };
#elif 1
USTRUCT() struct FGone { GENERATED_BODY() };
#else
USTRUCT() struct FGone { GENERATED_BODY() };
#endif
#if !CPP
USTRUCT(noexport) struct FKeptForHeaderTool { };
#else
struct FKeptForHeaderTool { };
#endif
#if WITH_EDITOR || 1
UENUM() enum class EKept : uint8 { A };
#endif
#if WITH_EDITOR && 0
UENUM() enum class EGone : uint8 { A };
#endif
#endif
)");
		EXPECT_FALSE(Parsed->Diagnostics.HasErrors()) << Parsed->Diagnostics.FormattedLines().front();
		std::vector<std::string> Names;
		for (const auto& Type : Parsed->Header.Types) Names.push_back(Type->Name);
		// FKeptIf is declared in both branches of its group, so finding it once shows that only
		// one branch was read.
		EXPECT_EQ(Names, (std::vector<std::string>{"UKept", "FKeptIf", "FKeptElif", "FKeptForHeaderTool", "EKept"}));
	}

	// Each value in the type the compiler gives it, converted to the fixed type.
	TEST(ParserTest, EvaluatesEnumeratorValues)
	{
		// Arithmetic follows the operand types first and converts to the enum's type last.
		// 0xFFFFFFFFu + 1 wraps to 0 in 32 bits even for an int64 enum, and -0x80000000 is
		// 2147483648 because the literal is unsigned. With A typed as int64, A << 40 is 2 to the
		// power 40. (uint8)300 is 44, so adding A gives 45.
		const std::tuple<const char*, const char*, int64_t> Cases[] = {
			{"enum class E : int64", "1 << 3 | 1", 9},
			{"enum class E : int64", "(A | B) << 2", 12},
			{"enum class E : int64", "~A & 0xFF", 254},
			{"enum class E : int64", "0b101 + 017 + 1'000 + 10u", 1030},
			{"enum class E : int64", "E::B * 7 / 3 % 4 ^ 8", 8},
			{"enum class E : int64", "-0x10", -16},
			{"enum class E : int64", "-0x80000000", 2147483648},
			{"enum class E : int64", "0xFFFFFFFFu + 1", 0},
			{"enum class E : int64", "1u << 31 << 1", 0},
			{"enum class E : int64", "A << 40", 1099511627776},
			{"enum class E : uint32", "A - 3", 4294967294},
			{"enum class E : int64", "-1 >> 1", -1},
			{"enum class E : int64", "B - 3", -1},
			{"enum class E : int64", "0xFFFFFFFF", 4294967295},
			{"enum class E : uint32", "~0u - 1", 4294967294},
			{"enum class E : int32", "1 << 31", -2147483648},
			{"enum class E", "-2147483647 - 1", -2147483648},
			{"enum class E : uint8", "(uint8)300 + A", 45},
			{"enum class E : int64", "static_cast<uint16>(-1) + int8(255)", 65534},
			{"enum class E : int64", "(unsigned char)-1 + (long long)(-1)", 254},
			{"enum class E : int64", "EUnscoped::U + 100", 300},
			{"enum class E : int64", "U + EOld::Type::O", 203},
			{"enum class E : int64", "(int32)EScoped::S * 2", 14},
			{"enum E", "0xFFFFFFFFu + B", 1},
			{"enum E", "true + false", 1},
		};
		for (const auto& [Head, Expression, Value] : Cases)
		{
			// Three enums precede the tested one so that expressions can refer to unscoped,
			// namespaced and scoped enumerators. That puts the tested enum at index 3, and a
			// change to this prefix must keep the index below in step.
			const auto Parsed = Parse(std::string("UENUM() enum EUnscoped : uint8 { U = 200 };"
												  "UENUM() namespace EOld { enum Type { O = 3 }; }"
												  "UENUM() enum class EScoped { S = 7 };"
												  "UENUM() ") +
				Head + " { A = 1, B = 2, X = " + Expression + ", Next };");
			ASSERT_FALSE(Parsed->Diagnostics.HasErrors()) << Expression << ": " << Parsed->Diagnostics.FormattedLines().front();
			const FEnumDecl& Enum = static_cast<const FEnumDecl&>(*Parsed->Header.Types.at(3));
			ASSERT_EQ(Enum.Enumerators.size(), 4u);
			EXPECT_EQ(Enum.Enumerators[2].Value, Value) << Expression;
			// Next has no initializer and so takes X plus one. Each value in the table leaves room
			// for that in the enum's type; a new case has to do the same.
			EXPECT_EQ(Enum.Enumerators[3].Value, Value + 1) << Expression;
		}
	}

	// Past the largest value of a type without a fixed one, the next takes a larger type.
	TEST(ParserTest, NextEnumeratorTakesALargerTypeWithoutAFixedOne)
	{
		// B is one past the largest int and becomes a 32-bit unsigned value, which C proves: B + B
		// wraps to 0 instead of reaching 0x100000000. F is one past the largest 32-bit unsigned
		// value and needs 64 bits, so F << 1 keeps its top bit and gives 0x200000000.
		const auto Parsed = Parse("UENUM() enum E { A = 0x7FFFFFFF, B, C = B + B, D = 0xFFFFFFFF, F, G = F << 1 };");
		ASSERT_FALSE(Parsed->Diagnostics.HasErrors()) << Parsed->Diagnostics.FormattedLines().front();
		std::vector<int64_t> Values;
		for (const FEnumerator& Enumerator : static_cast<const FEnumDecl&>(*Parsed->Header.Types.at(0)).Enumerators)
		{
			Values.push_back(Enumerator.Value);
		}
		EXPECT_EQ(Values, (std::vector<int64_t>{0x7FFFFFFF, 0x80000000, 0, 0xFFFFFFFF, 0x100000000, 0x200000000}));
	}
} // namespace

// Whether a structure writes defaults of its own decides whether it gets the generated constructor.
TEST(ParserTest, NotesTheDefaultsAStructureWrites)
{
	const auto Parsed = Parse(R"(
USTRUCT()
struct FLeftToTheConvention
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Count;
};
USTRUCT()
struct FWithConstructor
{
	GENERATED_BODY()
	FWithConstructor(int32 InCount);
	~FWithConstructor();
};
USTRUCT()
struct FWithInitializers
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Braced{1};
	UPROPERTY()
	int32 Assigned = 2;
	UPROPERTY()
	int32 Plain;
};
)");
	ASSERT_EQ(Parsed->Header.Types.size(), 3u);
	// The casts rely on Types keeping the order of the declarations in the source.
	const auto& Convention = static_cast<const FStructDecl&>(*Parsed->Header.Types[0]);
	const auto& Constructed = static_cast<const FStructDecl&>(*Parsed->Header.Types[1]);
	const auto& Initialized = static_cast<const FStructDecl&>(*Parsed->Header.Types[2]);
	// GENERATED_BODY() alone does not count as a declared constructor.
	EXPECT_FALSE(Convention.bDeclaresConstructor);
	EXPECT_FALSE(Convention.Properties[0].bHasInitializer);
	EXPECT_TRUE(Constructed.bDeclaresConstructor);
	// Initializers are noted per property, in braces or after =, and do not make the structure one
	// that declares a constructor.
	EXPECT_FALSE(Initialized.bDeclaresConstructor);
	EXPECT_TRUE(Initialized.Properties[0].bHasInitializer);
	EXPECT_TRUE(Initialized.Properties[1].bHasInitializer);
	EXPECT_FALSE(Initialized.Properties[2].bHasInitializer);
}
