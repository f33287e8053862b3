// Legal headers that HeaderTool once refused: each builds, with every
// declaration it expects in the model. (The fixture module compiles and loads
// headers of the same forms.)

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
	struct FLegalCase
	{
		const char* Name;
		std::string Header;
		std::vector<std::string> Declared; // names the model dump holds
		std::vector<std::pair<const char*, std::string>> OtherHeaders = {};
		std::vector<std::string> Absent = {}; // names the model dump must not hold
	};

	const FLegalCase LegalCases[] = {
		{"NamesAWordAwayFromAMacro", R"(#pragma once
#include "Legal.generated.h"
#define UENUMS(...)
#define UPROPERTYS(...)
inline int32 Property(int32 X) { return X; }
inline void Function() {}
inline UClass* Class() { return nullptr; }
inline int32 Enum(int32 X) { const int32 Struct(3); return X + Struct; }
UENUMS(Any)
UPROPERTYS(Any)
USTRUCT()
struct FClass
{
	GENERATED_BODY()
	FClass() {}
	UPROPERTY()
	int32 Value;
};
USTRUCT()
struct FFunction
{
	GENERATED_BODY()
	FFunction(int32 In) : Other(In) {}
	UPROPERTY()
	int32 Other;
};)",
			{"Value", "Other"}},
		{"BracketsFromMacros", R"(#pragma once
#include "Legal.generated.h"
#define PROBE_BEGIN namespace ProbeNs {
#define PROBE_END }
#define PROBE_FN(Name) inline int Name() {
PROBE_BEGIN
inline int Helper() { return 1; }
PROBE_END
PROBE_FN(Free) return 2; }
USTRUCT()
struct FProbe
{
	GENERATED_BODY()
	PROBE_FN(Get) return 3; }
	UPROPERTY()
	int32 After;
};)",
			{"After"}},
		{"AttributesInATypeHead", R"(#pragma once
#include "UObject/Object.h"
#include "Legal.generated.h"
USTRUCT()
struct alignas(16) FAligned
{
	GENERATED_BODY()
	UPROPERTY()
	int32 A;
};
UCLASS()
class alignas(16) UAlignedClass : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	int32 B;
};
USTRUCT()
struct [[nodiscard]] FMarked
{
	GENERATED_BODY()
	UPROPERTY()
	int32 C;
};)",
			{"FAligned", "UAlignedClass", "FMarked"}},
		{"GeneratedIncludeWrittenOtherwise", "#pragma once\n#include /* generated */ \"./Legal.generated.h\"\nUSTRUCT() struct FLegal { GENERATED_BODY() };\n",
			{"FLegal"}},
		{"LineSplices", "#pragma once\n#include \"Leg\\\nal.generated.h\"\nUSTRUCT()\nstruct FSpliced\n{\n\tGENERATED_\\\nBODY()\n\tUPROP\\\r\nERTY()\n\tint32 Na\\\nme;\n};\n",
			{"FSpliced", "Name"}},
		{"GuardsWithComments", "#ifndef GUARDED_H // guard\n#define GUARDED_H\n#include \"Legal.generated.h\"\nUSTRUCT() struct FGuarded { GENERATED_BODY() };\n#endif\n",
			{"FGuarded"}, {{"Other.h", "#ifndef OTHER_H /* guard */\n#define OTHER_H\n#include \"Other.generated.h\"\nUSTRUCT() struct FOther { GENERATED_BODY() };\n#endif\n"}}},
		// Sets and maps take the const reference's hash beside a non-const one; another namespace's type is not the structure.
		{"HashesSetsAndMapsCall", R"(#pragma once
#include "Legal.generated.h"
USTRUCT()
struct FKeyed
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Id;
};
inline uint32 GetTypeHash(const FKeyed& Key) { return Key.Id; }
inline uint32 GetTypeHash(FKeyed& Key) { return Key.Id; }
namespace Other
{
	struct FKeyed {};
	inline uint32 GetTypeHash(FKeyed&) { return 0; }
})",
			{"FKeyed"}},
		{"StandardAttributes", R"(#pragma once
#include "UObject/Object.h"
#include "Legal.generated.h"
#define LEGAL_ALIGN alignas(16)
UENUM() enum class ELegal : uint8 { A, B [[deprecated("use C")]], C };
UENUM() enum class [[deprecated("use ELegal")]] ELegalOld : uint8 { A };
UENUM() enum [[deprecated]] ELegalOldPlain { OldA };
USTRUCT()
struct LEGAL_ALIGN FAttributed
{
	GENERATED_BODY()
	UPROPERTY() [[maybe_unused]] int32 X;
	UPROPERTY() int32 Y [[maybe_unused]] = 0;
	UPROPERTY() [[no_unique_address]] int32 Z;
};
UCLASS()
class UAttributedHolder : public UObject
{
	GENERATED_BODY()
	UFUNCTION() void Set([[maybe_unused]] int32 Value);
	UFUNCTION() [[deprecated("use Set")]] int32 Get() const;
	[[deprecated]] UPROPERTY() int32 Old;
};)",
			{"FAttributed", "X", "Y", "Z", "Value", "Get", "Old", "C", "ELegalOld", "ELegalOldPlain"}},
		// Deprecations and alignments as projects write them: an author's macro that
		// takes a message on every kind of head and member, GNU attributes before a
		// function's result and after its parameters, an alignment macro on a property.
		{"AttributesWrittenAsMacros", R"(#pragma once
#include "UObject/Object.h"
#include "Legal.generated.h"
#define LEGAL_DEPRECATED(Message) [[deprecated(Message)]]
#define LEGAL_ALIGN alignas(8)
#define LEGAL_NODISCARD [[nodiscard]]
UENUM() enum class LEGAL_DEPRECATED("old") ELegalOld : uint8 { A, B LEGAL_DEPRECATED("use A") UMETA(DisplayName = "Bee") };
USTRUCT()
struct LEGAL_DEPRECATED("old") FLegalOld
{
	GENERATED_BODY()
	UPROPERTY() LEGAL_DEPRECATED("use Y") int32 X;
	UPROPERTY() LEGAL_ALIGN int32 Y;
	UPROPERTY() LEGAL_ALIGN LEGAL_DEPRECATED("use Y") TArray<int32> Z;
};
UCLASS()
class LEGAL_DEPRECATED("old") ULegalOldHolder : public UObject
{
	GENERATED_BODY()
	UFUNCTION() LEGAL_DEPRECATED("use Set") int32 Get() const;
	UFUNCTION() __attribute__((deprecated)) int32 GetGnu() const;
	UFUNCTION() int32 GetAfter() const __attribute__((deprecated("use Get")));
	UFUNCTION() LEGAL_NODISCARD int32 GetChecked() const;
	UFUNCTION() void Set(LEGAL_DEPRECATED("unused") int32 Value);
};)",
			{"ELegalOld", "B", "FLegalOld", "X", "Y", "Z", "ULegalOldHolder", "Get", "GetGnu", "GetAfter", "GetChecked", "Value"}},
		// An attribute macro that takes no arguments, before every word a declaration may start with; a type of one
		// word written in capitals stays the type.
		{"ObjectLikeAttributeMacros", R"(#pragma once
#include "UObject/Object.h"
#include "Legal.generated.h"
#define LEGAL_NODISCARD [[nodiscard]]
#define LEGAL_UNUSED [[maybe_unused]]
#define LEGAL_OLD [[deprecated]]
#define LEGAL_COLD __attribute__((cold))
UENUM() enum class ELEGAL : uint8 { A };
USTRUCT()
struct FLegalMarked
{
	GENERATED_BODY()
	UPROPERTY() LEGAL_UNUSED TArray<int32> Values;
	UPROPERTY() LEGAL_UNUSED UObject* Pointer;
	UPROPERTY() LEGAL_UNUSED mutable int32 Cached;
	UPROPERTY() LEGAL_OLD LEGAL_UNUSED TMap<FName, ELEGAL> Kinds;
	UPROPERTY() ELEGAL Kind;
};
UCLASS()
class ULegalMarkedHolder : public UObject
{
	GENERATED_BODY()
	UFUNCTION() LEGAL_NODISCARD static int32 GetStatic();
	UFUNCTION() LEGAL_NODISCARD virtual int32 GetVirtual() const;
	UFUNCTION() LEGAL_COLD FORCEINLINE int32 GetInline() const { return 0; }
	UFUNCTION() LEGAL_NODISCARD const FString& GetName() const;
	UFUNCTION() void Set(LEGAL_UNUSED int32 V, LEGAL_UNUSED const FString& Name, LEGAL_OLD TArray<int32> List, ELEGAL Which);
};)",
			{"Values", "Pointer", "Cached", "Kinds", "Kind", "GetStatic", "GetVirtual", "GetInline", "GetName", "V", "Name", "List", "Which"}},
		// Macros of a vendor's header, found through the include path, which HeaderTool does not read: the author's own.
		{"MacrosOfAVendorsHeader", R"(#pragma once
#include "VendorMacros.h"
#include "Legal.generated.h"
ENUM(EVendorFlags, A, B)
USTRUCT()
struct FVendored
{
	GENERATED_BODY()
	PROPERTY(int32, Hidden)
	UPROPERTY()
	int32 Shown;
};)",
			{"FVendored", "Shown"}},
		// The same through angle brackets: a header that is not the standard library's may be a vendor's.
		{"MacrosOfAVendorsHeaderInAngles", R"(#pragma once
#include <cstdint>
#include <Vendor/VendorMacros.h>
#include "Legal.generated.h"
ENUM(EVendorFlags, A, B)
USTRUCT()
struct FVendored
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Shown;
};)",
			{"FVendored", "Shown"}},
		// What the compiler's preprocessor decides from the header alone: its own macros, arithmetic and comparisons.
		{"ConditionsTheHeaderDecides", R"(#pragma once
#include "Legal.generated.h"
#define LEGAL_USE_B 1
#define LEGAL_LEVEL (LEGAL_USE_B + 1)
#define LEGAL_GONE 1
#undef LEGAL_GONE
#if LEGAL_USE_B
USTRUCT() struct FUseB { GENERATED_BODY() };
#endif
#if CPP == 0
USTRUCT(noexport) struct FDescribed { UPROPERTY() int32 X; };
#endif
#if (1 + 2) * 3 == 9 && LEGAL_LEVEL * 3 == 6 && 0x10 >> 4 == 0b1 && -1 < 0 && !(-1 < 0u) && !defined(LEGAL_GONE) && !LEGAL_GONE
USTRUCT() struct FArithmetic { GENERATED_BODY() };
#endif
#ifdef LEGAL_USE_B // a comment after the name
USTRUCT() struct FDefined { GENERATED_BODY() };
#endif
#define LEGAL_LOOP_A LEGAL_LOOP_B
#define LEGAL_LOOP_B LEGAL_LOOP_A + 1
#if LEGAL_LOOP_A == 1 && LEGAL_LOOP_B == 1
USTRUCT() struct FLooped { GENERATED_BODY() };
#endif)",
			{"FUseB", "FDescribed", "FArithmetic", "FDefined", "FLooped"}},
		// Macros of the module's headers it includes, in include order, with their own includes, conditions and #undef lines.
		{"ConditionsOnIncludedMacros", R"(#pragma once
#include "Config.h"
#undef LEGAL_GONE
#if LEGAL_USE_B && LEGAL_EXTRA == 2 && !defined(LEGAL_GONE) && !LEGAL_SKIPPED
#define LEGAL_FIRST 1
#else
#define LEGAL_FIRST 0
#endif
#include "Later.h"
#include "Legal.generated.h"
#if LEGAL_FIRST
USTRUCT() struct FIncluded { GENERATED_BODY() };
#endif
#if !defined(LEGAL_USE_B) && LEGAL_AGAIN == 1
USTRUCT() struct FAfterLater { GENERATED_BODY() };
#endif
)",
			{"FIncluded", "FAfterLater"},
			{{"Config.h", "#pragma once\n#include \"Levels/Deeper.h\"\n#define LEGAL_USE_B 1\n#define LEGAL_GONE 1\n"
						  "#define LEGAL_EXTRA LEGAL_LEVEL\n#if LEGAL_LEVEL != 2\n#define LEGAL_SKIPPED 1\n#else\n#define LEGAL_SKIPPED 0\n#endif\n"},
				{"Levels/Deeper.h", "#ifndef DEEPER_H\n#define DEEPER_H\n#define LEGAL_LEVEL 2\n#define LEGAL_AGAIN 0\n#endif\n"},
				{"Later.h", "#pragma once\n#include \"Config.h\"\n#undef LEGAL_USE_B\n#undef LEGAL_AGAIN\n#include \"Levels/Deeper.h\"\n"
							"#ifndef LEGAL_AGAIN\n#define LEGAL_AGAIN 1\n#endif\n"}}},
		// "and", "or", "not" and the other spellings of operators; CPP as the header leaves it.
		{"ConditionsInOtherSpellingsAndAfterCppIsUndefined", R"(#pragma once
#include "Legal.generated.h"
#define LEGAL_A 1
#if LEGAL_A and not 0 or 0
USTRUCT() struct FWords { GENERATED_BODY() };
#endif
#if (LEGAL_A bitand 3) not_eq 0 and (compl 0 xor 1) != 0 and (2 bitor 1) == 3
USTRUCT() struct FBitWords { GENERATED_BODY() };
#endif
#undef CPP
#if !CPP && !defined(CPP)
USTRUCT() struct FBothRead { GENERATED_BODY() };
#endif
)",
			{"FWords", "FBitWords", "FBothRead"}},
		// A header named by a macro is read where HeaderTool knows the macro's text: what it redefines counts.
		{"ConditionsAfterAHeaderNamedByAMacro", R"(#pragma once
#define LEGAL_LEVEL 1
#define LEGAL_CONFIG_HEADER LEGAL_CONFIG
#define LEGAL_CONFIG "Config.h"
#include LEGAL_CONFIG_HEADER
#include "Legal.generated.h"
#if LEGAL_LEVEL == 2
USTRUCT() struct FRedefined { GENERATED_BODY() };
#endif
#if LEGAL_LEVEL == 1
USTRUCT() struct FAsBefore { GENERATED_BODY() };
#endif
)",
			{"FRedefined"}, {{"Config.h", "#pragma once\n#undef LEGAL_LEVEL\n#define LEGAL_LEVEL 2\n"}}, {"FAsBefore"}},
		// Includes the compiler always reads, whatever HeaderTool makes of the branch around them.
		{"IncludesTheCompilerAlwaysReads", R"(#ifndef LEGAL_H
// the guard's define comes after a comment
#define LEGAL_H
#if CPP
#if 1
#include "A.h"
#endif
#if CPP
#include "B.h"
#endif
#if 0
#else
#include "C.h"
#endif
#endif
#ifdef CPP
#include "D.h"
#endif
#if defined(CPP) && !defined(NOT_CPP_ONLY)
#include "E.h"
#elif PROBE_LEVEL > 2
#include "E.h"
#else
#include "E.h"
#endif
#include "Legal.generated.h"
USTRUCT()
struct FHolder
{
	GENERATED_BODY()
	UPROPERTY()
	FA A;
	UPROPERTY()
	FB B;
	UPROPERTY()
	FC C;
	UPROPERTY()
	FD D;
	UPROPERTY()
	FE E;
};
#endif)",
			{"FHolder"},
			{{"A.h", "#pragma once\n#include \"A.generated.h\"\nUSTRUCT() struct FA { GENERATED_BODY() };\n"},
				{"B.h", "#pragma once\n#include \"B.generated.h\"\nUSTRUCT() struct FB { GENERATED_BODY() };\n"},
				{"C.h", "#pragma once\n#include \"C.generated.h\"\nUSTRUCT() struct FC { GENERATED_BODY() };\n"},
				{"D.h", "#if !defined(D_H)\n#define D_H\n#include \"D.generated.h\"\nUSTRUCT() struct FD { GENERATED_BODY() };\n#endif\n"},
				{"E.h", "#pragma once\n#include \"E.generated.h\"\nUSTRUCT() struct FE { GENERATED_BODY() };\n"}}},
	};

	class FLegalHeaderTest : public testing::TestWithParam<FLegalCase>
	{
	};

	TEST_P(FLegalHeaderTest, BuildsWithEveryDeclaration)
	{
		const FLegalCase& Case = GetParam();
		FTempDir Temp;
		std::string Lines = "header " + Temp.Write("Legal/Public/Legal.h", Case.Header) + "\n";
		for (const auto& [Name, Text] : Case.OtherHeaders) Lines += "header " + Temp.Write(std::string("Legal/Public/") + Name, Text) + "\n";
		const std::string Manifest =
			Temp.Write("HeaderTool.manifest", "module Legal\napi LEGAL_API\nout " + Temp.Path() + "/Intermediate\n" + Lines + SharedDependencyLines());
		const FToolResult Result = RunTool({"--dump-model", "-", Manifest});
		EXPECT_EQ(Result.Err, "");
		ASSERT_EQ(Result.ExitCode, 0);
		for (const std::string& Name : Case.Declared) EXPECT_NE(Result.Out.find("\"name\": \"" + Name + "\""), std::string::npos) << Name;
		for (const std::string& Name : Case.Absent) EXPECT_EQ(Result.Out.find("\"name\": \"" + Name + "\""), std::string::npos) << Name;
	}

	INSTANTIATE_TEST_SUITE_P(LegalHeaders, FLegalHeaderTest, testing::ValuesIn(LegalCases),
		[](const testing::TestParamInfo<FLegalCase>& Info) { return std::string(Info.param.Name); });
} // namespace
