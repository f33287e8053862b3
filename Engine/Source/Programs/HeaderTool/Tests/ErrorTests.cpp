// Malformed headers against the exact error lines they produce. An '@' in a
// header marks where an error is expected (it is removed before parsing); the
// messages follow the markers' order. A failed run must write nothing.

#include "Diagnostics.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// Another file of the module's Public/ folder, beside the header under test.
	struct FOtherHeader
	{
		// Path below Bad/Public/, the folder that Bad.h is written to as well, so '#include
		// "Loose.h"' in the tested header names a file that stands right beside it.
		const char* Name;
		// Written to disk exactly as given. RemoveMarkers is not run on it and no generated
		// include is added, so an '@' here would stay in the file, and a header with reflected
		// types has to spell out its own '#include "<name>.generated.h"'.
		std::string Text;
		// When false, the file is still written but gets no 'header' line in the manifest, so the
		// tool can come across it only through an include. Config.h and Huge.h in the cases below
		// are such files: they matter for the macros they define and declare nothing reflected.
		bool bListed = true; // in the manifest, as a header with reflected types is
	};

	// One run of the tool over one faulty header. The table below fills this aggregate by
	// position, so a new member belongs at the end and needs a default, or the entries would
	// shift. For the same reason a case that gives OtherHeaders must write out the 'false' of
	// bDependency before it.
	struct FErrorCase
	{
		// Becomes the last part of the test's name through the lambda at the instantiation.
		// GoogleTest accepts only letters, digits and underscores there, and no two cases may
		// share a name.
		const char* Name;
		std::string Header;
		// What follows "error: " on each line, one entry per '@' and in the same order. An entry
		// may run on over further lines for its notes, as in DuplicateMembers, where "\n{Bad}:6:2:
		// note: ..." follows the error. Such a note has no marker of its own, so its line and
		// column are written by hand and have to be changed when the header's lines move.
		std::vector<std::string> Messages;
		// Changes only the manifest line that lists Bad.h, from 'header' to 'dependency Other'.
		// The expected text keeps the same form, path, line and column, so an error in a
		// dependency's header has to be reported as precisely as one in the module's own.
		bool bDependency = false; // the header belongs to a dependency, not to the module
		// Written beside Bad.h before the run. Every expected line is built with the path of
		// Bad.h, so these headers must cause no error of their own: a line about one of them would
		// make the comparison fail.
		std::vector<FOtherHeader> OtherHeaders = {};
	};

	// The common tail of the messages about a declaration of which one side reads a part. Two
	// beginnings are joined to it: "under '#if CPP', a branch that only the compiler reads" and
	// "under a branch that only HeaderTool reads". Operator+ does not join a string_view to a
	// std::string before C++26, so both uses convert it first.
	constexpr std::string_view OneSidedPartRule = " (the build defines CPP for the compiler): the registry would describe another declaration "
												  "than the compiler's; keep the declaration whole outside the condition";
	// Built at run time, as are the header lists below, and copied into ErrorCases when that table
	// is initialized. Objects of one source file are initialized in the order of their
	// definitions, so these have to stay above the table; below it, the table would copy strings
	// that are not constructed yet.
	const std::string OnlyTheCompilerReadsPart =
		"part of a reflected declaration under '#if CPP', a branch that only the compiler reads" + std::string(OneSidedPartRule);

	std::string NestedTypeHides(const std::string& Name, const std::string& Owner, int Line)
	{
		// The message ends without a note, as the owner stands in the same header as the use.
		// Where the owner is in another module's header, the dependency tests expect a note with
		// that header's path after the same sentence.
		return "'" + Name + "' here is the type that '" + Owner + "' declares on line " + std::to_string(Line) +
			", which the registry does not know, not the reflected '" + Name + "': write '::" + Name +
			"' for the reflected one, or rename the other";
	}

	// The module's types that IncludedTypes below reaches or not.
	const std::vector<FOtherHeader> IncludedTypesHeaders = {
		{"Loose.h", R"(#pragma once
#include "Loose.generated.h"
USTRUCT() struct FHandle { GENERATED_BODY() };
USTRUCT() struct FSpan { GENERATED_BODY() };
USTRUCT() struct FAhead { GENERATED_BODY() };
USTRUCT() struct FLate { GENERATED_BODY() };
USTRUCT(noexport) struct FNative { UPROPERTY() int32 X; };
UENUM() enum class EKind : uint8 { A };
UENUM() enum class ETone : uint8 { A };
UENUM() enum class ESignal : uint8 { A };
UENUM() enum class EAhead : uint8 { A };
UENUM() enum EPace : uint8 { Slow };
)"},
		{"Chain.h", "#pragma once\n#include \"Mode.h\"\n"},
		{"Mode.h", "#pragma once\n#include \"Mode.generated.h\"\nUENUM() enum class EMode : uint8 { A };\n"},
		{"Other.h", "#pragma once\n#include \"Other.generated.h\"\nUCLASS() class UOther : public UObject { GENERATED_BODY() };\n"},
		// Read by HeaderTool alone: the compiler takes the type from elsewhere.
		{"Script.h", "#pragma once\n#if !CPP\nUENUM() enum class EScriptOnly : uint8 { A };\n#endif\n"},
		// Plain.h, which HeaderTool does not read, may declare anything.
		{"Helper.h", R"(#pragma once
#include "Plain.h"
#include "Helper.generated.h"
USTRUCT()
struct FHelper
{
	GENERATED_BODY()
	UPROPERTY()
	FHandle Handle;
	UPROPERTY()
	EKind Kind;
};
)"},
		{"Plain.h", "#pragma once\n#include \"Loose.h\"\n", false},
		// So may a header named by a macro.
		{"Macro.h",
			"#pragma once\n#include LOOSE_HEADER\n#include \"Macro.generated.h\"\nUSTRUCT() struct FMacro { GENERATED_BODY() UPROPERTY() "
			"FHandle Handle; };\n"},
	};

	// The headers that IncludeOrder below includes, or would need to.
	const std::vector<FOtherHeader> IncludeOrderHeaders = {
		{"Cycle.h", "#pragma once\n#include \"Bad.h\"\n#include \"Cycle.generated.h\"\nUSTRUCT() struct FCycled { GENERATED_BODY() };\n"},
		{"Maybe.h", "#pragma once\n#include \"Maybe.generated.h\"\nUSTRUCT() struct FMaybe { GENERATED_BODY() };\n"},
		{"Compiled.h", "#pragma once\n#include \"Compiled.generated.h\"\nUSTRUCT() struct FCompiled { GENERATED_BODY() };\n"},
		{"Loose.h", "#pragma once\n#include \"Loose.generated.h\"\nUSTRUCT() struct FHandle { GENERATED_BODY() };\n"},
		{"After.h", "#pragma once\n#include \"After.generated.h\"\nUENUM() enum class EAfter : uint8 { A };\n"},
	};

	// The headers that IncludedBases and CycleThroughAThirdHeader below include, or would need to.
	const std::vector<FOtherHeader> BaseAndCycleHeaders = {
		{"Loose.h", "#pragma once\n#include \"Loose.generated.h\"\nUSTRUCT() struct FHandle { GENERATED_BODY() };\n"},
		{"Other.h", "#pragma once\n#include \"Other.generated.h\"\nUCLASS() class UOther : public UObject { GENERATED_BODY() };\n"},
		// Includes the header under test before the header that declares what it holds.
		{"ProbeB.h", "#pragma once\n#include \"Bad.h\"\n#include \"ProbeC.h\"\n#include \"ProbeB.generated.h\"\nUSTRUCT() struct FProbeB { GENERATED_BODY() };\n"},
		{"ProbeC.h", "#pragma once\n#include \"ProbeC.generated.h\"\nUSTRUCT() struct FProbeC { GENERATED_BODY() };\n"},
	};

	// Count copies of Text, with the marker before the one past the depth limit.
	std::string Nested(const std::string& Text, int Count)
	{
		// With a Count of 256 or less no marker is placed, and the case then needs one message
		// fewer. With the 300 used below, the text is 256 copies, the '@', and 44 copies more. The
		// marker therefore stands before the 257th opening, the first one deeper than the 256
		// levels that the messages name, and the 43 openings after it must cause no further error.
		std::string Nest;
		// The parentheses around the conditional are needed. Without them Text would be added to
		// the empty string alone, and the copy at index 256 would be replaced by the marker
		// instead of standing after it, which leaves one opening too few for the closings that
		// Repeated adds.
		for (int Index = 0; Index < Count; ++Index) Nest += (Index == 256 ? "@" : "") + Text;
		return Nest;
	}

	// Supplies the closing side of what Nested opens, such as 300 times ")" after 300 times "(".
	// It never places a marker, so the closings add no expected error. With the counts equal, the
	// header's brackets balance, and depth is the only fault in it.
	std::string Repeated(const std::string& Text, int Count)
	{
		std::string Result;
		// A Count of 0 leaves the result empty. Equal counts here and in Nested matter: one
		// closing too many would be a stray bracket, which is an error of its own, and one too few
		// an unclosed one.
		for (int Index = 0; Index < Count; ++Index) Result += Text;
		return Result;
	}

	// Count bit fields, each of which the registry refers to by an index of its own; short, as a header is read up to 4 MiB.
	std::string BitFields(int Count)
	{
		// One case puts two runs of these in the same header, 65535 and 65534 fields, so length
		// counts. A field with a five-digit index takes 27 bytes, and the two runs together stay
		// below 27 * 131069 = 3538863 bytes, under the limit of 4194304. Six more characters on
		// each field would go past it, and the case would then test the file size and not the
		// index.
		std::string Fields;
		// The index in the name keeps the members distinct; equal names would be reported as
		// duplicate members. In OwnerRefersToTooManyTypes the 65535 fields of FBad and the type
		// FOther make 65536 entries, one too many. FFine has 65534 fields and two members of type
		// FOther, which count once, so it reaches exactly 65535 and must pass.
		for (int Index = 0; Index < Count; ++Index) Fields += "UPROPERTY()uint8 b" + std::to_string(Index) + ":1;\n";
		return Fields;
	}

	// Count enumerations, and a function that takes one of each.
	std::string FunctionOfManyTypes(int Count)
	{
		// Both strings grow in one loop, so that parameter P<n> always has type EX<n> and no
		// enumeration is left unused. The function then refers to exactly Count distinct types.
		// With 65536 that is one more than the 65535 the registry indexes for one owner.
		std::string Enums, Params;
		for (int Index = 0; Index < Count; ++Index)
		{
			// The enumerations are scoped, which lets a parameter take one directly; a plain enum
			// would be refused without TEnumAsByte<>. It also lets each of them have an enumerator
			// A. Each stands on its own line, and the text is kept short: such a line takes at
			// most 36 bytes and its parameter 15, so 65536 of both come to at most 3342336 bytes,
			// under the limit of 4 MiB.
			Enums += "UENUM()enum class EX" + std::to_string(Index) + ":uint8{A};\n";
			// The comma goes before each parameter but the first, so no stray one is left at
			// either end: a Count of 2 gives "EX0 P0,EX1 P1". The conversion to std::string is
			// there because the two literals could not be joined to the next one with '+'.
			Params += std::string(Index ? "," : "") + "EX" + std::to_string(Index) + " P" + std::to_string(Index);
		}
		return Enums + "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\t@UFUNCTION()\n\tvoid Take(" + Params + ");\n};\n";
	}

	// "{Shared}" in a message stands for the folder of the cases' shared dependencies.
	const FErrorCase ErrorCases[] = {
		{"ClassInNamespace", R"(
namespace Game::Net
{
struct FPlain { int32 Value; };
@UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
};
}
namespace
{
@UENUM()
enum class EBad : uint8 { A };
}
UCLASS()
class UGood : public UObject
{
	GENERATED_BODY()
};)",
			{"UCLASS inside namespace 'Game::Net': reflected types must be declared at global scope",
				"UENUM inside an anonymous namespace: reflected types must be declared at global scope"}},
		{"TemplateBeforeType", R"(
@template <typename T, int N = (3 > 2)>
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
};
template <typename T> struct TPlain {};
UCLASS()
class UGood : public UObject
{
	GENERATED_BODY()
};)",
			{"template before UCLASS: a reflected type cannot be a template"}},
		{"GeneratedBodyTwice", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Value;
	@GENERATED_BODY()
};)",
			{"second GENERATED_BODY() in 'FBad' (the first is on line 5)"}},
		{"UnknownEnumBase", R"(
UENUM()
enum class EBad : @Bogus
{
	A
};
UENUM()
namespace EWorse
{
	enum Type : @unsigned long
	{
		B
	};
})",
			{"unsupported underlying type 'Bogus' of enum 'EBad': use uint8, int8, uint16, int16, uint32, int32, uint64, int64 or int",
				"unsupported underlying type 'unsigned long' of enum 'EWorse': use uint8, int8, uint16, int16, uint32, int32, uint64, "
				"int64 or int"}},
		{"EnumeratorPastTheLargestValue", R"(
UENUM()
enum class EBad : int64
{
	Last = 0x7fffffffffffffff,
	@Wrapped
};
UENUM()
enum class EWorse : uint64
{
	Top = 0x7fffffffffffffff,
	Fine,
	All = 0xffffffffffffffff,
	@Wrapped
};)",
			{"enumerator 'Wrapped' would follow the largest value of 'int64'",
				"enumerator 'Wrapped' would follow the largest value of 'uint64'"}},
		{"GeneratedMaxPastTheLargestValue", R"(
@UENUM()
enum class EBad : int64
{
	Last = 0x7fffffffffffffff
};
@UENUM()
enum class EWorse : uint64
{
	Low,
	All = 0xffffffffffffffff
};
@UENUM()
namespace EWide
{
	enum Type
	{
		Top = 0x7fffffffffffffff
	};
}
UENUM()
enum class EDeclared : uint64
{
	All = 0xffffffffffffffff,
	EDeclared_MAX = 0
};)",
			{"the generated enumerator 'EBad_MAX' would follow the largest value of 'int64'",
				"the generated enumerator 'EWorse_MAX' would follow the largest value of 'uint64'",
				"the generated enumerator 'EWide_MAX' would follow the largest value of 'int64'"}},
		{"UnterminatedIfZero", R"(
USTRUCT()
struct FGood
{
	GENERATED_BODY()
};
@#if 0
UCLASS()
class UGone : public UObject
{
	GENERATED_BODY()
};
)",
			{"unterminated #if: missing #endif"}},
		{"BadEscapeInMetadata", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY(meta=(ToolTip=@"A\x141"))
	int32 Value;
	UPROPERTY(meta=(ToolTip=@"\u12"))
	int32 Other;
};)",
			{"escape '\\x141' is out of range for a character", "malformed escape '\\u12' in a string literal"}},
		{"EnumValueNestsTooDeep",
			"UENUM()\nenum class EBad : int32\n{\n\tA = " + Nested("(", 300) + "1" + Repeated(")", 300) +
				"\n};\nUENUM()\nenum class EWorse : int32\n{\n\tB = " + Nested("-", 300) + "1\n};",
			{"the value of enumerator 'A' nests deeper than 256 levels", "the value of enumerator 'B' nests deeper than 256 levels"}},
		{"TypeNestsTooDeep",
			"USTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\t" + Nested("TArray<", 300) + "int32" + Repeated(">", 300) +
				" Deep;\n};",
			{"type 'TArray' nests template arguments deeper than 256 levels"}},
		{"NamespacesNestTooDeep", Nested("namespace N { ", 300) + Repeated("}", 300), {"namespaces nest deeper than 256 levels"}},
		{"UnknownPropertyType", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	TMap<FName, @FNope> Values;
};)",
			{"unknown type 'FNope'"}},
		{"UnknownSuper", R"(
UCLASS()
class UBad : public @UMissing
{
	GENERATED_BODY()
};)",
			{"unknown type 'UMissing'"}},
		{"InheritanceCycles", R"(
@UCLASS()
class USelf : public USelf
{
	GENERATED_BODY()
};

@UCLASS()
class UFirst : public USecond
{
	GENERATED_BODY()
};

UCLASS()
class USecond : public UFirst
{
	GENERATED_BODY()
};

UCLASS()
class UOnTop : public UFirst
{
	GENERATED_BODY()
};

@USTRUCT()
struct FLoop : public FLoop
{
	GENERATED_BODY()
};)",
			{"'USelf' derives from itself", "'UFirst' derives from itself", "'FLoop' derives from itself"}},
		{"DuplicateMembers", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Value;
	@UPROPERTY()
	int32 Value;
	UPROPERTY()
	int32 Other;
	@UFUNCTION()
	void Value();
};

UENUM()
enum class EBad : uint8
{
	One,
	Two,
	@One,
};)",
			{"duplicate member 'Value' in 'UBad'\n{Bad}:6:2: note: 'Value' is first declared here",
				"duplicate member 'Value' in 'UBad'\n{Bad}:8:2: note: 'Value' is first declared here",
				"duplicate enumerator 'One' in 'EBad'\n{Bad}:19:2: note: 'One' is first declared here"}},
		{"UnknownInterfaceBase", R"(
UCLASS()
class UBad : public UObject, public @IMissing
{
	GENERATED_BODY()
};)",
			{"unknown interface 'IMissing'"}},
		{"WithinNoClass", R"(
UINTERFACE()
class UMarker : public UInterface
{
	GENERATED_BODY()
};
class IMarker
{
	GENERATED_BODY()
};
UCLASS(@Within=Nowhere)
class UBad : public UObject
{
	GENERATED_BODY()
};
UCLASS(@Within=Marker)
class UWorse : public UObject
{
	GENERATED_BODY()
};)",
			{"Within names 'Nowhere', which is no UCLASS", "Within names 'Marker', which is no UCLASS"}},
		{"PlainInterfaceBaseMisspelt", R"(
class IPlainBase
{
public:
	virtual ~IPlainBase() = default;
};

UCLASS()
class UGood : public UObject, public IPlainBase
{
	GENERATED_BODY()
};

UCLASS()
class UBad : public UObject, public @IPlainBsae
{
	GENERATED_BODY()
};)",
			{"unknown interface 'IPlainBsae'"}},
		{"UnknownSpecifiers", R"(
UCLASS(@Blueprintible)
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY(@EditAnywehre)
	int32 Value;
	UFUNCTION(@Callable)
	void Run();
};)",
			{"unknown UCLASS specifier 'Blueprintible'", "unknown UPROPERTY specifier 'EditAnywehre'",
				"unknown UFUNCTION specifier 'Callable'"}},
		{"SpecifierValueRules", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, @Category)
	int32 Value;
	UPROPERTY(@Transient=true)
	int32 Other;
};)",
			{"specifier 'Category' needs a value", "specifier 'Transient' takes no value"}},
		// A pointer to what is no object: each with the way out.
		{"RawPointerToNumberOrStructure", R"(
USTRUCT()
struct FTideWindow
{
	GENERATED_BODY()
};
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	@int32* Count;
	UPROPERTY()
	@FTideWindow* Window;
};)",
			{"unsupported type 'int32*': the registry holds a pointer to an object alone: hold the 'int32' by value, or point to an object "
			 "class (a UCLASS)",
				"unsupported type 'FTideWindow*': the registry holds a pointer to an object alone: hold the 'FTideWindow' by value, or point "
				"to an object class (a UCLASS)"}},
		{"NestedContainer", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	TArray<@TArray<int32>> Grid;
};)",
			{"nested containers are not supported: 'TArray<TArray<int32>>': wrap the inner 'TArray<int32>' in a USTRUCT, and hold that "
			 "structure in the container"}},
		{"RawEnumProperty", R"(
UENUM()
enum EBadLegacy { Zero, One };
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	@EBadLegacy Mode;
};)",
			{"unsupported type 'EBadLegacy': wrap it in TEnumAsByte<> or declare it as an enum class"}},
		{"RawEnumOutParameterAndResult", R"(
UENUM()
enum EBadLegacy { Zero, One };
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UFUNCTION()
	@EBadLegacy Swap(@EBadLegacy& Mode);
};)",
			{"unsupported type 'EBadLegacy': wrap it in TEnumAsByte<> or declare it as an enum class",
				"unsupported type 'EBadLegacy&': wrap it in TEnumAsByte<> or declare it as an enum class"}},
		{"EnumAsByteOfAnotherForm", R"(
UENUM()
enum EKind { Zero, One };
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	@TEnumAsByte<EKind*> Pointer;
	UPROPERTY()
	@TEnumAsByte<const EKind> Constant;
	UPROPERTY()
	@TEnumAsByte<EKind<int>> Template;
	UPROPERTY()
	TEnumAsByte<EKind> Fine;
};)",
			{"unsupported type 'TEnumAsByte<EKind*>': TEnumAsByte takes an enumeration's name alone",
				"unsupported type 'TEnumAsByte<const EKind>': TEnumAsByte takes an enumeration's name alone",
				"unsupported type 'TEnumAsByte<EKind<int>>': TEnumAsByte takes an enumeration's name alone"}},
		{"SetOfText", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	TSet<@FText> Names;
};)",
			{"'FText' cannot be a TSet element: it has no type hash"}},
		{"MissingGeneratedBody", R"(
@UCLASS()
class UBad : public UObject
{
	UPROPERTY()
	int32 Value;
};)",
			{"'UBad' has no GENERATED_BODY()"}},
		{"ClassNamePrefix", R"(
@UCLASS()
class Bad : public UObject
{
	GENERATED_BODY()
};)",
			{"class name 'Bad' must start with 'U' or 'A' followed by an upper-case letter"}},
		{"RepNotifyFunctionMissing", R"(
UCLASS()
class ABad : public AActor
{
	GENERATED_BODY()
	@UPROPERTY(ReplicatedUsing=OnRep_Missing)
	int32 Health;
	UPROPERTY(ReplicatedUsing=OnRep_Owner)
	int32 FoundInBase;
	void OnRep_Missing();
};)",
			{"ReplicatedUsing function 'OnRep_Missing' of 'Health' is not a UFUNCTION of 'ABad' or its bases"}},
		{"RepNotifyFunctionParameters", R"(
UCLASS()
class ABad : public AActor
{
	GENERATED_BODY()
	@UPROPERTY(ReplicatedUsing=OnRep_Two)
	int32 Health;
	@UPROPERTY(ReplicatedUsing=OnRep_Other)
	float Armor;
	UPROPERTY(ReplicatedUsing=OnRep_Previous)
	TArray<int32> Scores;
	UPROPERTY(ReplicatedUsing=OnRep_Nothing)
	int32 Lives;
	UFUNCTION()
	void OnRep_Two(int32 A, int32 B);
	UFUNCTION()
	void OnRep_Other(int32 OldArmor);
	UFUNCTION()
	void OnRep_Previous(const TArray<int32>& OldScores);
	UFUNCTION()
	void OnRep_Nothing();
};)",
			{"ReplicatedUsing function 'OnRep_Two' of 'Health' must take no parameter or one of type 'int32'",
				"ReplicatedUsing function 'OnRep_Other' of 'Armor' must take no parameter or one of type 'float'"}},
		{"RemoteCallRules", R"(
UCLASS()
class ABad : public AActor
{
	GENERATED_BODY()
public:
	@UFUNCTION(Reliable)
	void Fire();
	@UFUNCTION(WithValidation)
	void Check();
	@UFUNCTION(Server)
	void ServerFire();
	@UFUNCTION(Client, Reliable)
	int32 ClientGet();
	@UFUNCTION(NetMulticast, Unreliable)
	void MulticastOut(int32& Out);
	@UFUNCTION(Server, Client, Reliable)
	void Both();
	@UFUNCTION(Server, Reliable)
	static void StaticCall();
};)",
			{"'Fire' is Reliable but not a remote call: add Server, Client or NetMulticast",
				"'Check' is WithValidation but not a remote call: add Server, Client or NetMulticast",
				"remote call 'ServerFire' must be Reliable or Unreliable", "remote call 'ClientGet' cannot return a value",
				"remote call 'MulticastOut' cannot have out parameters",
				"remote call 'Both' can be only one of Server, Client and NetMulticast", "remote call 'StaticCall' cannot be static"}},
		{"BlueprintPureWithoutOutput", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
public:
	@UFUNCTION(BlueprintPure)
	void Nothing();
	UFUNCTION(BlueprintPure)
	void WithOut(int32& Out);
	UFUNCTION(BlueprintCallable)
	void ConstButNoOutput() const;
};)",
			{"BlueprintPure function 'Nothing' must return a value or have an out parameter"}},
		{"TypesBlueprintCannotUse", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
public:
	@UPROPERTY(BlueprintReadWrite)
	uint32 Count;
	@UPROPERTY(BlueprintReadOnly)
	TArray<uint16> Counts;
	UPROPERTY(BlueprintReadOnly)
	TMap<FName, int64> Fine;
	@UPROPERTY(Interp)
	int16 Track;
	UPROPERTY(EditAnywhere)
	uint64 NotBlueprint;
};)",
			{"type 'uint32' of 'Count' is not supported by Blueprint, so it cannot be BlueprintReadWrite",
				"type 'uint16' of 'Counts' is not supported by Blueprint, so it cannot be BlueprintReadOnly",
				"type 'int16' of 'Track' is not supported by Blueprint, so it cannot be Interp"}},
		{"FieldNotifyFunctions", R"(
UCLASS()
class UBad : public UObject, public INotifyFieldValueChanged
{
	GENERATED_BODY()
public:
	@UFUNCTION(FieldNotify)
	int32 NotConst();
	@UFUNCTION(FieldNotify)
	int32 TakesParam(int32 A) const;
	@UFUNCTION(FieldNotify)
	void NoValue() const;
	UFUNCTION(FieldNotify)
	int32 Fine() const;
	UPROPERTY(FieldNotify)
	int32 FineToo;
};)",
			{"FieldNotify function 'NotConst' must be const, take no parameters and return a value",
				"FieldNotify function 'TakesParam' must be const, take no parameters and return a value",
				"FieldNotify function 'NoValue' must be const, take no parameters and return a value"}},
		{"FieldNotifyOnUnsupportedMembers", R"(
USTRUCT()
struct FBadRow
{
	GENERATED_BODY()
	@UPROPERTY(FieldNotify)
	int32 Count;
};

UCLASS()
class UNoNotify : public UObject
{
	GENERATED_BODY()
	@UPROPERTY(FieldNotify)
	int32 Value;
	@UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetValue() const;
};

UINTERFACE()
class UBadInterface : public UInterface
{
	GENERATED_BODY()
};

class IBadInterface
{
	GENERATED_BODY()
public:
	@UFUNCTION(BlueprintPure, FieldNotify)
	int32 GetLevel() const;
};)",
			{"FieldNotify is not supported on structure member 'Count': only members of a class that implements INotifyFieldValueChanged "
			 "notify",
				"FieldNotify is not supported on 'Value': 'UNoNotify' does not implement INotifyFieldValueChanged",
				"FieldNotify is not supported on 'GetValue': 'UNoNotify' does not implement INotifyFieldValueChanged",
				"FieldNotify is not supported on 'GetLevel': interface functions do not notify"}},
		{"InterfaceEventSignatures", R"(
UINTERFACE()
class UHandler : public UInterface
{
	GENERATED_BODY()
};

class IHandler
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	int32 Rank(const FName& Key) const;
	UFUNCTION(BlueprintImplementableEvent)
	void Notify(float Delay);
	static bool @Execute_Rank(UObject* O, int32 Key);
	static void Execute_Notify(UObject* O, float Delay);
};

UCLASS()
class UImplementer : public UObject, public IHandler
{
	GENERATED_BODY()
public:
	virtual int32 @Rank_Implementation(const FName& Key);
	void @Notify_Implementation(float Delay);
	int32 Other_Implementation(int32 Value);
};

UCLASS()
class UGoodImplementer : public UObject, public IHandler
{
	GENERATED_BODY()
public:
	virtual int32 Rank_Implementation(const FName & Key) const override;
};)",
			{"'Execute_Rank' does not match the event 'Rank' of 'IHandler': its generated form is static int32 Execute_Rank(const UObject* "
			 "O, const FName& Key)",
				"'Rank_Implementation' does not match the event 'Rank' of 'IHandler': expected int32 Rank_Implementation(const FName& Key) "
				"const",
				"'Notify_Implementation' implements nothing: the event 'Notify' of 'IHandler' is a BlueprintImplementableEvent, which has "
				"no native body"}},
		// The generated body declares a class's own event's body: a declaration of it in the class is a second one.
		{"OwnEventBodyDeclaredInTheClass", R"(
UCLASS()
class UProbeA : public UObject
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Hit(int32 Times);
	void @Hit_Implementation(int32 Times) {}
};)",
			{"'Hit_Implementation' is declared already by GENERATED_BODY() for the event 'Hit' of 'UProbeA', and the compiler refuses a member "
			 "declared twice: remove it here, and define its body as 'void UProbeA::Hit_Implementation(int32 Times)' in the module's Private/ "
			 "sources"}},
		{"PrivateBlueprintMember", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	@UPROPERTY(BlueprintReadWrite)
	int32 Health;
	UPROPERTY(BlueprintReadOnly, meta=(AllowPrivateAccess="true"))
	int32 Allowed;
protected:
	UPROPERTY(BlueprintReadWrite)
	int32 Shield;
};)",
			{"BlueprintReadWrite should not be used on private member 'Health': make it protected or public, or add "
			 "meta=(AllowPrivateAccess)"}},
		{"ConflictingSpecifiers", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, @VisibleAnywhere)
	int32 Value;
	UPROPERTY(BlueprintReadWrite, @BlueprintReadOnly)
	int32 Other;
};)",
			{"property 'Value' cannot be both EditAnywhere and VisibleAnywhere",
				"property 'Other' cannot be both BlueprintReadWrite and BlueprintReadOnly"}},
		{"MisplacedSpecifiers", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	@UPROPERTY(Replicated)
	int32 Value;
	@UPROPERTY(Instanced)
	int32 Count;
	UPROPERTY(@BlueprintAssignable)
	int32 NotADelegate;
};)",
			{"struct member 'Value' cannot be replicated; only class properties replicate",
				"Instanced needs an object reference, but 'Count' is 'int32'",
				"BlueprintAssignable is only valid on a multicast delegate, not on 'NotADelegate'"}},
		{"UnterminatedClass", R"(
@UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	int32 Value;
)",
			{"unterminated 'UBad': missing '}'"}},
		{"UnterminatedMacro", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	@UPROPERTY(EditAnywhere
	int32 Value;
};)",
			{"unterminated UPROPERTY("}},
		// The parentheses close: the bracket between them is the fault, and it ends the file.
		{"StrayBracketInProperty", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, meta=(ClampMin="0"@]))
	int32 Value;
};)",
			{"stray ']' inside UPROPERTY(...)"}},
		{"StrayBracketInClass", R"(
UCLASS(A@])
class UBad : public UObject
{
	GENERATED_BODY()
};)",
			{"stray ']' inside UCLASS(...)"}},
		{"UnclosedBracketInFunction", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UFUNCTION(BlueprintCallable, meta=(Keys=@[A, B))
	void Run();
};)",
			{"unclosed '[' inside UFUNCTION(...)"}},
		{"UnclosedBraceInStruct", R"(
USTRUCT(@{)
struct FBad
{
	GENERATED_BODY()
};)",
			{"unclosed '{' inside USTRUCT(...)"}},
		{"StrayBraceInDelegate", R"(
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnBad, int32, Value@})
)",
			{"stray '}' inside DECLARE_DYNAMIC_DELEGATE_OneParam(...)"}},
		{"UnterminatedComment", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
};
@/* never closed
)",
			{"unterminated comment"}},
		{"DuplicateTypeAcrossModules", R"(
@USTRUCT()
struct FVector
{
	GENERATED_BODY()
};)",
			{"duplicate type 'FVector'\n{Shared}/CoreUObject/Public/UObject/NoExportTypes.h:8:1: note: 'FVector' is first declared here"}},
		{"EnumValueOutOfRange", R"(
UENUM()
enum class EBad : uint8
{
	A,
	B = 255,
	@C
};
UENUM()
enum class ESigned : int8
{
	@Low = -129,
	Fine = 127
};)",
			{"enumerator 'C' would follow the largest value of 'uint8'", "value -129 of enumerator 'Low' does not fit in 'int8'"}},
		{"EnumeratorValuesTheCompilerRefuses", R"(
UENUM()
enum class EScoped : uint8 { S };
UENUM()
enum class EUnsigned : uint32
{
	@A = 1 << 31
};
UENUM()
enum class EOverflow : int64
{
	B = @2147483647 + 1
};
UENUM()
enum class EShift : int64
{
	C = @1 << 32
};
UENUM()
enum class EDivide : int64
{
	D = @5 % (2 - 2)
};
UENUM()
enum class EScopedUse : int64
{
	E = @EScoped::S + 1
};
UENUM()
enum class EElsewhere : int64
{
	F = @EMissing::F
};
UENUM()
enum class EMacro : int64
{
	G = @SOME_MACRO
};
UENUM()
enum EUnfixed
{
	@H = 0xFFFFFFFFFFFFFFFF
};)",
			{"value -2147483648 of enumerator 'A' does not fit in 'uint32'",
				"cannot evaluate the value '2147483647 + 1' of enumerator 'B': '2147483647 + 1' overflows 'int32'",
				"cannot evaluate the value '1 << 32' of enumerator 'C': '1 << 32' shifts by 32, outside 0 to 31 for 'int32'",
				"cannot evaluate the value '5 % (2 - 2)' of enumerator 'D': '5 % (2 - 2)' divides by zero",
				"cannot evaluate the value 'EScoped::S + 1' of enumerator 'E': 'EScoped::S' is an enumerator of a scoped enumeration: cast "
				"it to an integer type",
				"cannot evaluate the value 'EMissing::F' of enumerator 'F': 'EMissing' is no enumeration declared before it in this header",
				"cannot evaluate the value 'SOME_MACRO' of enumerator 'G': 'SOME_MACRO' is no enumerator that HeaderTool knows (it "
				"evaluates no macro or constant)",
				"value 18446744073709551615 of enumerator 'H' does not fit in 'int64'"}},
		{"UndecidedConditions", R"(
UCLASS()
class UHalf : public UObject
{
	GENERATED_BODY()
#if WITH_EDITOR
	@UPROPERTY()
	int32 EditorOnly;
	int32 PlainIsFine;
#endif
};
#ifdef HAS_EXTRA
@UENUM()
enum class EExtra : uint8 { A };
#else
@USTRUCT()
struct FOther { GENERATED_BODY() };
#endif
UENUM()
enum class EPartly : uint8
{
	A,
#if defined(EXTRA) && 1 // a comment
	@B,
#endif
};)",
			{"reflected declaration under '#if WITH_EDITOR' (line 6)" + Undecided("WITH_EDITOR"),
				"reflected declaration under '#ifdef HAS_EXTRA' (line 12)" + Undecided("HAS_EXTRA"),
				"reflected declaration under '#else' (line 15)" + Undecided("HAS_EXTRA"),
				"reflected declaration under '#if defined(EXTRA) && 1' (line 23)" + Undecided("EXTRA")}},
		// What an included header defines is unknown where the compiler may skip its include or its #define.
		{"ConditionsOnMacrosIncludedUndecided", R"(#include "Config.h"
#ifdef WITH_CONFIG
#include "Maybe.h"
#endif
#include "Bad.generated.h"
#if BAD_MAYBE
@USTRUCT() struct FMaybe { GENERATED_BODY() };
#endif
#if BAD_LEVEL
@USTRUCT() struct FLevel { GENERATED_BODY() };
#endif
#if BAD_SURE
USTRUCT() struct FSure { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#if BAD_MAYBE' (line 6)" + Undecided("BAD_MAYBE"),
				"reflected declaration under '#if BAD_LEVEL' (line 9)" + Undecided("BAD_LEVEL")},
			false,
			{{"Maybe.h", "#pragma once\n#define BAD_MAYBE 1\n"},
				{"Config.h", "#pragma once\n#define BAD_SURE 1\n#if WITH_EDITOR\n#define BAD_LEVEL 1\n#endif\n", false}}},
		// A header that HeaderTool cannot name may redefine what was known before it.
		{"ConditionsAfterAHeaderNamedByAnUnknownMacro", R"(
#define BAD_LEVEL 1
#include BAD_CONFIG_HEADER
#if BAD_LEVEL == 1
@USTRUCT() struct FLevel { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#if BAD_LEVEL == 1' (line 4)" + UndecidedAfter("BAD_LEVEL", "'#include BAD_CONFIG_HEADER' (line 3)", true)}},
		// Nor is a default after it taken for one: that header may have set the macro.
		{"ADefaultAfterAHeaderNamedByAnUnknownMacro", R"(
#include BAD_CONFIG_HEADER
#ifndef BAD_WITH_EXTRA
#define BAD_WITH_EXTRA 1
#endif
#if BAD_WITH_EXTRA
@USTRUCT() struct FExtra { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#if BAD_WITH_EXTRA' (line 6)" +
				UndecidedAfter("BAD_WITH_EXTRA", "'#include BAD_CONFIG_HEADER' (line 2)", true)}},
		// Forms the compiler evaluates and HeaderTool does not, and the compiler's own macros: the message says which.
		{"ConditionsOnFormsHeaderToolDoesNotEvaluate", R"(
#define BAD_TWICE(X) ((X) * 2)
#if BAD_TWICE(1) == 2
@USTRUCT() struct FTwice { GENERATED_BODY() };
#endif
#if 'A' == 65
@USTRUCT() struct FLetter { GENERATED_BODY() };
#endif
#if __has_include("Other.h")
@USTRUCT() struct FIncluded { GENERATED_BODY() };
#endif
#if __cplusplus >= 202002L
@USTRUCT() struct FModern { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#if BAD_TWICE(1) == 2' (line 3), a condition HeaderTool cannot decide: 'BAD_TWICE' takes "
			 "arguments, which HeaderTool does not expand; declare the declaration outside the condition",
				"reflected declaration under '#if 'A' == 65' (line 6), a condition HeaderTool cannot decide: it holds a character literal, "
				"which HeaderTool does not evaluate; declare the declaration outside the condition",
				"reflected declaration under '#if __has_include(\"Other.h\")' (line 9), a condition HeaderTool cannot decide: HeaderTool "
				"does not evaluate '__has_include', which the compiler answers from its include path and its features; declare the "
				"declaration outside the condition",
				"reflected declaration under '#if __cplusplus >= 202002L' (line 12), a condition HeaderTool cannot decide: '__cplusplus' is "
				"the compiler's own macro, which HeaderTool does not know; declare the declaration outside the condition"}},
		// A guard whose #define names another macro guards nothing: the message says so, not to define it for the module.
		{"IncludeGuardThatDefinesAnotherName", R"(#ifndef BAD_PROBE_A_H
#define BAD_PROBE_AH
#include "Bad.generated.h"
@USTRUCT() struct FProbeA { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#ifndef BAD_PROBE_A_H' (line 1), a condition HeaderTool cannot decide: '#ifndef BAD_PROBE_A_H' "
			 "reads like the header's include guard, but the '#define BAD_PROBE_AH' after it names another macro, so it guards nothing "
			 "and nothing says whether 'BAD_PROBE_A_H' is defined: write '#define BAD_PROBE_A_H'"}},
		{"ConditionWithoutAnExpression", "\n@#if\nUSTRUCT() struct FNothing { GENERATED_BODY() };\n#endif\n",
			{"'#if' with no expression, which the compiler refuses"}},
		// A file too large to read (past 4 MiB) leaves what it defines unknown.
		{"ConditionsOnMacrosOfAFileTooLargeToRead", R"(#include "Huge.h"
#include "Bad.generated.h"
#if BAD_HUGE
@USTRUCT() struct FHuge { GENERATED_BODY() };
#endif
)",
			{"reflected declaration under '#if BAD_HUGE' (line 3)" + UndecidedAfter("BAD_HUGE", "'#include \"Huge.h\"' (line 1)", false)},
			false,
			{{"Huge.h", "#define BAD_HUGE 1\n" + std::string(4 * 1024 * 1024, '\n'), false}}},
		{"ArrayDimensionsTheRegistryCannotHold", R"(
UENUM()
enum class EScoped : uint8 { Count = 4 };
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	uint8 Macro[@BUFFER_SIZE];
	UPROPERTY()
	uint8 Size[@sizeof(int32)];
	UPROPERTY()
	uint8 Scoped[@EScoped::Count];
	UPROPERTY()
	uint8 Member[2 * @FBad::Max];
	UPROPERTY()
	uint8 Huge[@70000];
	UPROPERTY()
	uint8 Empty[@1 - 1];
	UPROPERTY()
	uint8 Octal[@09];
};)",
			{"cannot evaluate the dimension 'BUFFER_SIZE' of 'Macro': 'BUFFER_SIZE' is no enumerator that HeaderTool knows (it evaluates "
			 "no macro or constant)",
				"cannot evaluate the dimension 'sizeof(int32)' of 'Size': HeaderTool does not evaluate 'sizeof'",
				"cannot evaluate the dimension 'EScoped::Count' of 'Scoped': 'EScoped::Count' is an enumerator of a scoped enumeration: "
				"cast it to an integer type",
				"cannot evaluate the dimension '2 * FBad::Max' of 'Member': 'FBad::Max' is no enumerator that HeaderTool knows (it "
				"evaluates no macro or constant)",
				"the dimension 70000 of 'Huge' is more than the registry holds (65535)", "the dimension of 'Empty' must be positive",
				"cannot evaluate the dimension '09' of 'Octal': '09' is not an integer literal"}},
		// Rows of one owner index its distinct types in 16 bits, the last value meaning none.
		{"OwnerRefersToTooManyTypes",
			"USTRUCT()\nstruct FOther\n{\n\tGENERATED_BODY()\n};\n"
			"@USTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFOther Other;\n" +
				BitFields(65535) +
				"};\n"
				"USTRUCT()\nstruct FFine\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFOther A;\n\tUPROPERTY()\n\tFOther B;\n" +
				BitFields(65534) + "};\n",
			{"the properties of 'FBad' refer to 65536 distinct types and bit fields, more than the registry indexes for one owner "
			 "(65535)"}},
		{"FunctionRefersToTooManyTypes", FunctionOfManyTypes(65536),
			{"the parameters of 'Take' refer to 65536 distinct types and bit fields, more than the registry indexes for one owner "
			 "(65535)"}},
		{"SeveralDeclarators", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	int32 A = 1@, B = 2;
	UPROPERTY()
	TMap<int32, int32> Fine = TMap<int32, int32>();
	UPROPERTY()
	int32 C@, *D;
};)",
			{"declare one property per UPROPERTY", "declare one property per UPROPERTY"}},
		{"ReflectedTypeInPlainStructure", R"(
struct FPlain
{
	@UENUM()
	enum class EInner : uint8 { A };
};
USTRUCT()
struct FOuter
{
	GENERATED_BODY()
	struct FNested
	{
		@UPROPERTY()
		int32 Lost;
	};
	UPROPERTY()
	int32 Kept;
};)",
			{"UENUM in 'FPlain', which is not declared with UCLASS, USTRUCT or UINTERFACE",
				"UPROPERTY in 'FNested', which is not declared with UCLASS, USTRUCT or UINTERFACE"}},
		{"MetadataValues", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY(meta=(ToolTip="A", @ToolTip="B"))
	int32 Twice;
	UPROPERTY(meta=(DisplayName="A"), meta=(@displayname="B"))
	int32 Cased;
	UPROPERTY(meta=(ToolTip=@"A\0B"))
	int32 Nul;
	UPROPERTY(meta=(Delimiter=@'ab'))
	int32 Chars;
	UPROPERTY(meta=(ToolTip=@"A" + 1))
	int32 Mixed;
	UPROPERTY(meta=(ToolTip=u8"A" @L"B"))
	int32 Prefixes;
};
UENUM()
enum class EBad : uint8
{
	A UMETA(Hidden, @Hidden),
};)",
			{"duplicate metadata key 'ToolTip'", "duplicate metadata key 'displayname' (also given as 'DisplayName')",
				"a value cannot hold a NUL character ('\\0')", "character literal 'ab' holds more than one character",
				"value '\"A\" + 1' mixes a literal with other tokens: only adjacent string literals are joined",
				"string literals with the encoding prefixes 'u8' and 'L' cannot be joined", "duplicate metadata key 'Hidden'"}},
		// Quoted as they are, control bytes of a header would drive the terminal that shows the error.
		{"ControlBytesInQuotedText",
			"USTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n"
			"\tUPROPERTY(meta=(ToolTip=@\"\x1b[2J\" + 1))\n\tint32 Escape;\n"
			"\tUPROPERTY(meta=(Delimiter=@'\xc2\x9b\a'))\n\tint32 Controls;\n};",
			{"value '\"\\x1B[2J\" + 1' mixes a literal with other tokens: only adjacent string literals are joined",
				"character literal '\\xC2\\x9B\\x07' holds more than one character"}},
		{"EnumValueExpression", R"(
UENUM()
enum class EBad : uint8
{
	A,
	B = @sizeof(int32)
};)",
			{"cannot evaluate the value 'sizeof(int32)' of enumerator 'B': HeaderTool does not evaluate 'sizeof'"}},
		{"InterfaceWithoutUSide", R"(
class @IBad
{
	GENERATED_BODY()
public:
	UFUNCTION()
	void Run();
};)",
			{"interface class 'IBad' has no matching UINTERFACE 'UBad'"}},
		{"UInterfaceWithoutISide", R"(
@UINTERFACE()
class UBad : public UInterface
{
	GENERATED_BODY()
};)",
			{"UINTERFACE 'UBad' has no matching class 'IBad' after it"}},
		{"PropertyInInterface", R"(
UINTERFACE()
class UBad : public UInterface
{
	GENERATED_BODY()
};
class IBad
{
	GENERATED_BODY()
	@UPROPERTY()
	int32 Value;
};)",
			{"UPROPERTY is not allowed in interface 'IBad'"}},
		{"ReflectionOutsideABody", R"(
@UPROPERTY()
int32 Global;
struct FPlain
{
	@UFUNCTION()
	void Run();
};)",
			{"UPROPERTY outside the body of a UCLASS, USTRUCT or UINTERFACE",
				"UFUNCTION in 'FPlain', which is not declared with UCLASS, USTRUCT or UINTERFACE"}},
		{"DelegateParameterCount", R"(
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnBad, int32, A@);
)",
			{"expected ',' before parameter 2 of 'FOnBad', found ')'"}},
		{"RefParameterNotAReference", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
public:
	UFUNCTION()
	void Read(UPARAM(@ref) const FString& Text, UPARAM(@ref) int32 Count, UPARAM(ref) int32& Written);
};)",
			{"UPARAM(ref) needs a non-const reference parameter", "UPARAM(ref) needs a non-const reference parameter"}},
		// The compiler needs a declaration of a structure or enumeration that a member,
		// parameter or element holds: an include, direct or through the module's
		// headers, or a declaration in the header. A class through a pointer needs none.
		{"IncludedTypes", R"(
#pragma once
#include "CoreMinimal.h"
#include "Chain.h"
#if 0
#include "Loose.h"
#endif
#include "Bad.generated.h"

struct FAhead;
enum class EAhead : uint8;

DECLARE_DYNAMIC_DELEGATE_OneParam(FOnBad, @ESignal, Signal);

UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
public:
	UPROPERTY()
	@FHandle Handle;
	UPROPERTY()
	TArray<EMode> Modes;
	UPROPERTY()
	TMap<@EKind, FHandle> ByKind;
	UPROPERTY()
	FVector Where;
	UPROPERTY()
	TEnumAsByte<@EPace> Pace;
	UPROPERTY()
	FNative Native;
	UPROPERTY()
	EScriptOnly Script;
	UPROPERTY()
	UOther* Other;
	UFUNCTION()
	void Take(const @FSpan& Span, const FAhead& Ahead, EAhead Mode, const struct FLate& Late);
	UFUNCTION()
	@ETone Tone() const;
};)",
			{"'ESignal' is declared in \"Loose.h\", which this header does not include",
				"'FHandle' is declared in \"Loose.h\", which this header does not include",
				"'EKind' is declared in \"Loose.h\", which this header does not include",
				"'EPace' is declared in \"Loose.h\", which this header does not include",
				"'FSpan' is declared in \"Loose.h\", which this header does not include",
				"'ETone' is declared in \"Loose.h\", which this header does not include"},
			false, IncludedTypesHeaders},
		// What the compiler refuses around and inside reflected types.
		{"StrayClosersAtFileScope", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
};
@};
@)
@]
extern "C" { inline int Fine() { return (1); } }
)",
			{"stray '}' at file scope: nothing it closes is open", "stray ')' at file scope: nothing it closes is open",
				"stray ']' at file scope: nothing it closes is open"}},
		{"StrayCloserInABody", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	void Count() { int32 X = (1)@); }
	UPROPERTY()
	int32 A;
};)",
			{"stray ')' in the body of 'FBad': nothing it closes is open"}},
		{"UnclosedBracketInABody", R"(
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	void Count() { int32 X = @(1; }
	UPROPERTY()
	int32 A;
};)",
			{"unclosed '(' in the body of 'FBad'"}},
		// A word in upper case a letter away from a macro, unless the header or one it includes defines it
		// (a word in another case is a name of the author's, which the compiler checks).
		{"MisspeltMacros", R"(#pragma once
#include "Defines.h"
#include "Bad.generated.h"
#define PROPERTY(...)
@UENM()
enum class EBad : uint8 { A };
inline int32 UProperty(int32 X) { return X; }
inline int32 Uclass() { return UProperty(1); }
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	@UPROPRETY()
	int32 A;
	PROPERTY(Any)
	FUNCTION(Any)
	int32 B;
};)",
			{"'UENM' is not a reflection macro: did you mean UENUM?", "'UPROPRETY' is not a reflection macro: did you mean UPROPERTY?"}, false,
			{{"Defines.h", "#pragma once\n#include \"More.h\"\n"}, {"More.h", "#pragma once\n#define FUNCTION(...)\n"}}},
		// A misspelt macro leaves the body's GENERATED_BODY() in a plain type: the misspelling is the error, the body a note.
		{"MisspeltMacrosBeforeABody", R"(
@USTRCT(BlueprintType)
struct FLootEntry
{
	GENERATED_BODY()
};
@USTRUC()
struct FLootSlot
{
	GENERATED_BODY()
};
@UCLAS()
class ULootTable : public UObject
{
	GENERATED_BODY()
};)",
			{"'USTRCT' is not a reflection macro: did you mean USTRUCT?\n{Bad}:5:2: note: GENERATED_BODY in 'FLootEntry', which is not "
			 "declared with UCLASS, USTRUCT or UINTERFACE",
				"'USTRUC' is not a reflection macro: did you mean USTRUCT?\n{Bad}:10:2: note: GENERATED_BODY in 'FLootSlot', which is not "
				"declared with UCLASS, USTRUCT or UINTERFACE",
				"'UCLAS' is not a reflection macro: did you mean UCLASS?\n{Bad}:15:2: note: GENERATED_BODY in 'ULootTable', which is not "
				"declared with UCLASS, USTRUCT or UINTERFACE"}},
		// Whatever a vendor's header that HeaderTool does not read defines.
		{"MisspeltMacroBeforeABodyBesideAVendorsHeader", R"(#include "VendorMacros.h"
#include "Bad.generated.h"
@USTRCT()
struct FLootEntry
{
	GENERATED_BODY()
};)",
			{"'USTRCT' is not a reflection macro: did you mean USTRUCT?\n{Bad}:6:2: note: GENERATED_BODY in 'FLootEntry', which is not "
			 "declared with UCLASS, USTRUCT or UINTERFACE"}},
		// The standard library defines no macro of the author's.
		{"MisspeltMacroBesideStandardHeaders", R"(#include <cstdint>
#include <stdint.h>
#include "Bad.generated.h"
@ENUM(EFlags, A, B)
)",
			{"'ENUM' is not a reflection macro: did you mean UENUM?"}},
		// Types the stand-in engine does not declare, or the registry holds no property of: each with what to write instead.
		{"TypesTheRegistryHoldsNoPropertyOf", R"(#include "UObject/Object.h"
#include "Bad.generated.h"
UCLASS()
class UHolder : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	@TObjectPtr<UObject> Target;
	UPROPERTY()
	TArray<@TLazyObjectPtr<UObject>> Lazy;
	UPROPERTY()
	@std::vector<int32> Values;
	UPROPERTY()
	@std::string Name;
	UPROPERTY()
	@TSharedPtr<FString> Shared;
};)",
			{"unsupported type 'TObjectPtr<UObject>': the stand-in engine has no TObjectPtr: write 'UObject*', which registers as the same "
			 "object property",
				"unsupported type 'TLazyObjectPtr<UObject>': the stand-in engine has no TLazyObjectPtr: write 'TSoftObjectPtr<UObject>' or "
				"'UObject*'",
				"unsupported type 'std::vector<int32>': the registry holds no property of a standard library type: write 'TArray<int32>'",
				"unsupported type 'std::string': the registry holds no property of a standard library type: write 'FString'",
				"unsupported type 'TSharedPtr<FString>': the registry holds no property of a smart pointer (nor does the stand-in engine "
				"declare one): hold the value itself ('FString'), or an object by pointer ('UObject*', TWeakObjectPtr<>, TSoftObjectPtr<>)"}},
		// A namespace that a macro opens is one all the same.
		{"NamespaceOpenedByAMacro", R"(
#define BAD_NAMESPACE_BEGIN namespace BadNs {
#define BAD_NAMESPACE_END }
#define BAD_NESTED_BEGIN namespace BadOuter::BadInner {
BAD_NAMESPACE_BEGIN
@USTRUCT() struct FBad { GENERATED_BODY() };
BAD_NAMESPACE_END
BAD_NESTED_BEGIN
@USTRUCT() struct FNested { GENERATED_BODY() };
BAD_NAMESPACE_END
USTRUCT() struct FOutside { GENERATED_BODY() };
)",
			{"USTRUCT inside namespace 'BadNs': reflected types must be declared at global scope",
				"USTRUCT inside namespace 'BadOuter::BadInner': reflected types must be declared at global scope"}},
		// What HeaderTool reads in the compiler's place is named; the compiler would expand a body's macro of another line.
		{"DeclarationsOfEachSideUnderOneCondition", R"(
#if CPP
@USTRUCT(BlueprintType)
#else
USTRUCT()
#endif
struct FBad
{
	GENERATED_BODY()
};)",
			{"USTRUCT under '#if CPP' (line 2), a branch that only the compiler reads, while HeaderTool reads the declaration under '#else' "
			 "(line 4) in its place: the compiler would expand what HeaderTool never generated for this one; declare it once, outside the "
			 "condition"}},
		{"DeclarationsOfEachSideUnderOneConditionHeaderToolsFirst", R"(
#if !CPP
UENUM()
#else
@UENUM(BlueprintType)
#endif
enum class EBad : uint8 { A };)",
			{"UENUM under '#else' (line 4), a branch that only the compiler reads, while HeaderTool reads the declaration under '#if !CPP' "
			 "(line 2) in its place: the compiler would expand what HeaderTool never generated for this one; declare it once, outside the "
			 "condition"}},
		// An interface's Execute_ finds the function it calls by its name without case.
		{"FunctionsThatMeetAnInterfacesFunction", R"(
UINTERFACE()
class UBadUsable : public UInterface
{
	GENERATED_BODY()
};
class IBadUsable
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Use(int32 Times);
};
UINTERFACE()
class UBadHoldable : public UInterface
{
	GENERATED_BODY()
};
class IBadHoldable
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Use(int32 Times);
};
UCLASS()
class UBadCased : public UObject, public IBadUsable
{
	GENERATED_BODY()
public:
	@UFUNCTION()
	void use(float Amount);
};
UCLASS()
class UBadOverload : public UObject, public IBadUsable
{
	GENERATED_BODY()
public:
	@UFUNCTION()
	void Use(float Amount);
};
UCLASS()
class UBadSame : public UObject, public IBadUsable
{
	GENERATED_BODY()
public:
	UFUNCTION()
	void Use(int32 Times);
};
@UCLASS()
class UBadBoth : public UObject, public IBadUsable, public IBadHoldable
{
	GENERATED_BODY()
};
@UCLASS()
class UBadLater : public UBadSame, public IBadHoldable
{
	GENERATED_BODY()
};)",
			{"function 'use' of 'UBadCased' meets 'Use' of interface 'UBadUsable', which the registry cannot tell from it: "
			 "IBadUsable::Execute_Use finds a function by its name without case, and would call this one with the interface's parameters; "
			 "rename it\n{Bad}:11:2: note: 'Use' of interface 'UBadUsable' is declared here",
				"function 'Use' of 'UBadOverload' takes other parameters or gives another result than 'Use' of interface 'UBadUsable': "
				"IBadUsable::Execute_Use finds a function by its name without case, and would call this one with the interface's "
				"parameters; rename it\n{Bad}:11:2: note: 'Use' of interface 'UBadUsable' is declared here",
				"'UBadBoth' implements interfaces that both declare a function of that name, 'Use' of interface 'UBadUsable' and 'Use' of "
				"interface 'UBadHoldable': each interface's Execute_Use finds a function by its name without case and would call the same "
				"one; rename one of them\n{Bad}:11:2: note: 'Use' of interface 'UBadUsable' is declared here\n{Bad}:23:2: note: 'Use' of "
				"interface 'UBadHoldable' is declared here",
				"'UBadLater' implements interfaces that both declare a function of that name, 'Use' of interface 'UBadHoldable' and 'Use' of "
				"interface 'UBadUsable': each interface's Execute_Use finds a function by its name without case and would call the same "
				"one; rename one of them\n{Bad}:23:2: note: 'Use' of interface 'UBadHoldable' is declared here\n{Bad}:11:2: note: 'Use' of "
				"interface 'UBadUsable' is declared here"}},
		{"NameNotUtf8", "\nUSTRUCT()\nstruct FB@\xff" "d\n{\n\tGENERATED_BODY()\n};\n", {"a name holds the byte 0xFF, which is not UTF-8 text"}},
		// Generated names join names with '_': two declarations may meet in one.
		{"GeneratedNamesMeet", R"(
UCLASS()
class UProbe : public UObject
{
	GENERATED_BODY()
	UFUNCTION()
	void X_Y();
	DECLARE_DYNAMIC_DELEGATE(FX_Y);
	UFUNCTION()
	void Z();
};
UCLASS()
class UProbe_X : public UObject
{
	GENERATED_BODY()
	@UFUNCTION()
	void Y();
	@DECLARE_DYNAMIC_DELEGATE(FY);
};
UCLASS()
class UProbe_Z : public UObject
{
	GENERATED_BODY()
};
@UCLASS()
class UProbe_NoRegister : public UObject
{
	GENERATED_BODY()
};)",
			{"generated code would name 'UProbe_X::Y' 'Z_Construct_UFunction_UProbe_X_Y', as it names 'UProbe::X_Y': rename one of them\n"
			 "{Bad}:6:2: note: generated code names 'UProbe::X_Y' 'Z_Construct_UFunction_UProbe_X_Y'",
				"generated code would name 'UProbe_X::FY' 'Z_Construct_UDelegateFunction_UProbe_X_Y__DelegateSignature', as it names "
				"'UProbe::FX_Y': rename one of them\n"
				"{Bad}:8:2: note: generated code names 'UProbe::FX_Y' 'Z_Construct_UDelegateFunction_UProbe_X_Y__DelegateSignature'",
				"generated code would name 'UProbe_NoRegister' 'Z_Construct_UClass_UProbe_NoRegister', as it names 'UProbe': "
				"rename one of them\n{Bad}:2:1: note: generated code names 'UProbe' 'Z_Construct_UClass_UProbe_NoRegister'"}},
		// A result registers as the parameter "ReturnValue".
		{"ParameterNamedAsTheResult", R"(
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
	UFUNCTION()
	int32 Take(@int32 ReturnValue);
	UFUNCTION()
	void Fine(int32 ReturnValue);
};
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FOnBad, @int32, returnValue);
)",
			{"parameter 'ReturnValue' of 'Take' has the name that its result registers under: rename it",
				"parameter 'returnValue' of 'FOnBad' has the name that its result registers under: rename it"}},
		// The generated header comes before the reflected types, as the last include.
		{"GeneratedHeaderMissing", R"(
#pragma once
#include "CoreMinimal.h"
#if !CPP
UENUM() enum class EScriptOnly : uint8 { A };
#endif
@USTRUCT(noexport) struct FNative { UPROPERTY() int32 X; };
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
};)",
			// A noexport structure that the compiler reads names its line's macro there too.
			{"'FNative' is reflected, but this header does not include \"Bad.generated.h\": include it after the header's other includes"}},
		{"GeneratedHeaderNotLast", R"(
#pragma once
#include "Bad.generated.h"
@#include "CoreMinimal.h"
#if !CPP
#include "ForHeaderToolOnly.h"
#endif
UCLASS()
class UBad : public UObject
{
	GENERATED_BODY()
};)",
			{"#include after \"Bad.generated.h\": the generated header must be the header's last include, as HeaderTool "
				"requires; move this include above it"}},
		{"GeneratedHeaderAfterTypes", R"(
#pragma once
#include "CoreMinimal.h"
UENUM() enum class EFine : uint8 { A };
USTRUCT()
struct FBad
{
	GENERATED_BODY()
};
@#include "Bad.generated.h"
)",
			{"\"Bad.generated.h\" is included after 'FBad' (line 5), whose generated code it declares: include it before the reflected "
			 "types"}},
		{"EnumBeforeGeneratedHeader", R"(
#pragma once
#include "CoreMinimal.h"
@UENUM()
enum class ELate : uint8 { A };
#include "Bad.generated.h"
)",
			{"UENUM() of 'ELate' stands before \"Bad.generated.h\" (line 6), which defines it for the compiler: include the generated "
			 "header before the reflected types"}},
		// The compiler meets each use after its type: includes count from where they
		// stand, under the conditions the compiler reads them, and not through a cycle.
		{"IncludeOrder", R"(
#pragma once
#include "Cycle.h"
#ifdef WITH_NOTHING
#include "Maybe.h"
#endif
#if CPP
#include "Compiled.h"
#endif
#if !CPP
#include "Loose.h"
#endif
#include "Bad.generated.h"

USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	@FCycled Cycled;
	UPROPERTY()
	@FMaybe Maybe;
	UPROPERTY()
	FCompiled Compiled;
	UPROPERTY()
	@FHandle Handle;
	UPROPERTY()
	@FLater Later;
	UPROPERTY()
	@EAfter After;
};

USTRUCT()
struct FLater
{
	GENERATED_BODY()
};
@#include "After.h"
)",
			{"'FCycled' is declared in \"Cycle.h\", which this header includes, and which includes this header in turn: whichever of the "
			 "two the compiler reads first, it meets one's use before the other's declaration; remove one of the includes",
				"'FMaybe' is declared in \"Maybe.h\", which this header includes only under '#ifdef WITH_NOTHING' (line 4), a condition "
				"HeaderTool cannot decide: include it where the compiler always reads it",
				"'FHandle' is declared in \"Loose.h\", which this header does not include",
				"'FLater' is declared further down this header, at line 33: declare it before its use",
				"'EAfter' is declared in \"After.h\", which this header includes only after this use, at line 38: include it before",
				"#include after \"Bad.generated.h\": the generated header must be the header's last include, as HeaderTool "
				"requires; move this include above it"},
			false, IncludeOrderHeaders},
		// The registry drops a class's or structure's prefix and compares names without case.
		{"NamesTheRegistryCannotTellApart", R"(
USTRUCT() struct FProbe { GENERATED_BODY() };
@UCLASS() class UProbe : public UObject { GENERATED_BODY() };
UCLASS() class UPair : public UObject { GENERATED_BODY() };
@UCLASS() class APair : public UObject { GENERATED_BODY() };
UENUM() enum class EKind : uint8 { A };
@USTRUCT() struct FEKind { GENERATED_BODY() };
UENUM() enum class ETone : uint8 { A };
@UENUM() enum class ETONE : uint8 { A };
USTRUCT() struct FProbeT { GENERATED_BODY() };
@USTRUCT() struct FProbet { GENERATED_BODY() };
UINTERFACE() class UProbeI : public UInterface { GENERATED_BODY() };
class IProbeI { GENERATED_BODY() };
@USTRUCT() struct FProbeI { GENERATED_BODY() };
UCLASS()
class UCalls : public UObject
{
	GENERATED_BODY()
	UFUNCTION()
	int32 Get();
	@UFUNCTION()
	int32 get();
};)",
			{"'UProbe' registers as 'Probe', which the registry cannot tell from 'Probe' of 'FProbe': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:2:1: note: 'FProbe' registers as 'Probe' here",
				"'APair' registers as 'Pair', which the registry cannot tell from 'Pair' of 'UPair': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:4:1: note: 'UPair' registers as 'Pair' here",
				"'FEKind' registers as 'EKind', which the registry cannot tell from 'EKind' of 'EKind': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:6:1: note: 'EKind' registers as 'EKind' here",
				"'ETONE' registers as 'ETONE', which the registry cannot tell from 'ETone' of 'ETone': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:8:1: note: 'ETone' registers as 'ETone' here",
				"'FProbet' registers as 'Probet', which the registry cannot tell from 'ProbeT' of 'FProbeT': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:10:1: note: 'FProbeT' registers as 'ProbeT' here",
				"'FProbeI' registers as 'ProbeI', which the registry cannot tell from 'ProbeI' of 'UProbeI': it drops a class's or structure's prefix and "
				"compares names without case; rename one of them\n{Bad}:12:1: note: 'UProbeI' registers as 'ProbeI' here",
				"duplicate member 'get' in 'UCalls' (the registry compares names without case)\n{Bad}:19:2: note: 'Get' is first declared here"}},
		// The registry finds members along a type's bases without case, and saves each by name.
		{"MembersThatMeetABasesMember", R"(
USTRUCT() struct FProbeBase { GENERATED_BODY() UPROPERTY() int32 Value; };
USTRUCT() struct FProbeDerived : public FProbeBase { GENERATED_BODY() @UPROPERTY() double Value; };
USTRUCT() struct FProbeLower : public FProbeDerived { GENERATED_BODY() @UPROPERTY() double value; };
UCLASS()
class UProbeHolder : public UObject
{
	GENERATED_BODY()
public:
	UFUNCTION()
	virtual int32 GetCount() const;
	UPROPERTY()
	int32 Count;
};
UCLASS()
class UProbeChild : public UProbeHolder
{
	GENERATED_BODY()
public:
	@UFUNCTION()
	int32 Getcount() const;
	@UFUNCTION()
	void count();
};)",
			{"member 'Value' of 'FProbeDerived' meets 'Value' of 'FProbeBase', a base, which the registry cannot tell from it (it finds members "
			 "along the bases and compares names without case): rename it\n{Bad}:2:48: note: 'Value' of 'FProbeBase' is declared here",
				"member 'value' of 'FProbeLower' meets 'Value' of 'FProbeDerived', a base, which the registry cannot tell from it (it finds members "
				"along the bases and compares names without case): rename it\n{Bad}:3:71: note: 'Value' of 'FProbeDerived' is declared here",
				"member 'Getcount' of 'UProbeChild' meets 'GetCount' of 'UProbeHolder', a base, which the registry cannot tell from it (it finds "
				"members along the bases and compares names without case): rename it\n{Bad}:10:2: note: 'GetCount' of 'UProbeHolder' is declared here",
				"member 'count' of 'UProbeChild' meets 'Count' of 'UProbeHolder', a base, which the registry cannot tell from it (it finds "
				"members along the bases and compares names without case): rename it\n{Bad}:12:2: note: 'Count' of 'UProbeHolder' is declared here"}},
		// The registry's last entry of an enumeration is generated, and names compare without case.
		{"EnumeratorsThatMeetTheGeneratedMax", R"(
UENUM() enum class EProbe : uint8 { A, B, @EProbe_Max };
UENUM() enum class EProbeUpper : uint8 { A, @EPROBEUPPER_MAX, B };
UENUM() enum EProbeOld { Old, @EProbeOld_max };
UENUM() enum class EProbeDeclared : uint8 { A, EProbeDeclared_MAX };)",
			{"enumerator 'EProbe_Max' of 'EProbe' meets the generated 'EProbe_MAX', which the registry cannot tell from it (it compares names "
			 "without case): rename it, or name the last enumerator 'EProbe_MAX' to declare that entry yourself",
				"enumerator 'EPROBEUPPER_MAX' of 'EProbeUpper' meets the generated 'EProbeUpper_MAX', which the registry cannot tell from it (it "
				"compares names without case): rename it, or name the last enumerator 'EProbeUpper_MAX' to declare that entry yourself",
				"enumerator 'EProbeOld_max' of 'EProbeOld' meets the generated 'EProbeOld_MAX', which the registry cannot tell from it (it "
				"compares names without case): rename it, or name the last enumerator 'EProbeOld_MAX' to declare that entry yourself"}},
		// Generated code names every member: the compiler must read what HeaderTool reads.
		{"PropertyOnlyTheCompilerReads", R"(
USTRUCT()
struct FProbe
{
	GENERATED_BODY()
#if CPP
	@UPROPERTY()
	int32 CompilerOnly;
#endif
};)",
			{"UPROPERTY under '#if CPP' (line 6), a branch that only the compiler reads: HeaderTool would register nothing; declare it "
			 "outside the condition"}},
		{"FunctionOnlyTheCompilerReads", R"(
UCLASS()
class UProbe : public UObject
{
	GENERATED_BODY()
#ifdef CPP
	@UFUNCTION()
	void CompilerOnly();
#endif
};)",
			{"UFUNCTION under '#ifdef CPP' (line 6), a branch that only the compiler reads: HeaderTool would register nothing; declare it "
			 "outside the condition"}},
		{"MembersOnlyHeaderToolReads", R"(
UCLASS()
class UProbe : public UObject
{
	GENERATED_BODY()
#if !CPP
	@UPROPERTY()
	int32 ToolOnly;
#endif
#ifndef CPP
	@UFUNCTION()
	void ToolOnlyFunction();
#endif
#if CPP
	int32 Both;
#else
	@UPROPERTY()
	int32 Both;
#endif
};)",
			{"UPROPERTY under a branch that only HeaderTool reads (the build defines CPP for the compiler): generated code would name a member "
			 "that the compiler never declares; declare it outside the condition",
				"UFUNCTION under a branch that only HeaderTool reads (the build defines CPP for the compiler): generated code would name a member "
				"that the compiler never declares; declare it outside the condition",
				"UPROPERTY under a branch that only HeaderTool reads (the build defines CPP for the compiler): generated code would name a member "
				"that the compiler never declares; declare it outside the condition"}},
		// Part of a declaration that one side reads: another enumerator, parameter, type or dimension.
		{"PartsOfDeclarationsOneSideReads", R"(
UENUM()
enum class EProbe : uint8
{
	A,
#if CPP
	@B,
#endif
	C
};
UCLASS()
class UProbe : public UObject
{
	GENERATED_BODY()
	UFUNCTION()
	void Set(int32 X
#if CPP
		@, int32 Y
#endif
	);
	UPROPERTY()
#if CPP
	@int64
#else
	int32
#endif
	Value;
	UPROPERTY()
	int32 Values
#ifndef CPP
	@[2]
#endif
	;
};)",
			{std::string(OnlyTheCompilerReadsPart), std::string(OnlyTheCompilerReadsPart), std::string(OnlyTheCompilerReadsPart),
				"part of a reflected declaration under a branch that only HeaderTool reads" + std::string(OneSidedPartRule)}},
		// A type that the body, or a base's, declares is the one the compiler takes, not the reflected one of its name.
		{"TypesTheBodyDeclaresHideReflectedOnes", R"(
USTRUCT()
struct FInner
{
	GENERATED_BODY()
};
UENUM()
enum class EKind : uint8 { A };
USTRUCT()
struct FOuter
{
	GENERATED_BODY()
	using FInner = int64;
	enum class EKind : int32 { X };
	UPROPERTY()
	@FInner Value;
	UPROPERTY()
	TArray<@EKind> Kinds;
	UPROPERTY()
	::FInner Reflected;
};
USTRUCT()
struct FDerived : public FOuter
{
	GENERATED_BODY()
	UPROPERTY()
	TMap<int32, @FInner> Inners;
};
UCLASS()
class UHolder : public UObject
{
	GENERATED_BODY()
	typedef double EKind;
	UFUNCTION()
	void Set(@EKind Kind);
};)",
			{NestedTypeHides("FInner", "FOuter", 13), NestedTypeHides("EKind", "FOuter", 14), NestedTypeHides("FInner", "FOuter", 13),
				NestedTypeHides("EKind", "UHolder", 33)}},
		// An interface's native side's, for the classes that implement it; its UINTERFACE side's are not theirs.
		{"TypesAnInterfaceDeclaresHideReflectedOnes", R"(
USTRUCT()
struct FRow
{
	GENERATED_BODY()
};
UINTERFACE()
class UProbeUsable : public UInterface
{
	GENERATED_BODY()
	using FSide = int32;
};
class IProbeUsable
{
	GENERATED_BODY()
	using FRow = int32;
};
USTRUCT()
struct FSide
{
	GENERATED_BODY()
};
UCLASS()
class UUse : public UObject, public IProbeUsable
{
	GENERATED_BODY()
	UPROPERTY()
	@FRow Which;
	UPROPERTY()
	FSide Side;
};)",
			{NestedTypeHides("FRow", "IProbeUsable", 16)}},
		{"TypesInABranchOnlyHeaderToolReads", R"(
#ifndef CPP
@USTRUCT()
struct FToolOnly
{
	GENERATED_BODY()
};
@UCLASS()
class UToolClass : public UObject
{
	GENERATED_BODY()
};
USTRUCT(noexport)
struct FDescribed
{
	UPROPERTY()
	int32 X;
};
#endif)",
			{"'FToolOnly' is declared under a branch that only HeaderTool reads (the build defines CPP for the compiler), and generated code "
			 "names it: declare it outside the condition, or describe a type declared elsewhere with USTRUCT(noexport)",
				"'UToolClass' is declared under a branch that only HeaderTool reads (the build defines CPP for the compiler), and generated code "
				"names it: declare it outside the condition, or describe a type declared elsewhere with USTRUCT(noexport)"}},
		// What the compiler reads otherwise than HeaderTool would: refused where it stands.
		{"LineDirective", "\n@#line 100\nUSTRUCT()\nstruct FRenumbered\n{\n\tGENERATED_BODY()\n};\n",
			{"'#line' renumbers the lines after it for the compiler, and GENERATED_BODY() names the macros it expands to by its line: remove it"}},
		{"LineMarker", "\n@# 7 \"Other.h\"\nDECLARE_DYNAMIC_DELEGATE(FOnMarked);\n",
			{"a line marker renumbers the lines after it for the compiler, and GENERATED_BODY() names the macros it expands to by its line: "
			 "remove it"}},
		{"LoneCarriageReturn", "\nUSTRUCT()\nstruct FOld@\r{\n\tGENERATED_BODY()\n};\n",
			{"a carriage return without a line feed, which the compiler reads as a line break and HeaderTool does not: save the header with "
			 "LF or CRLF line endings"}},
		{"StrayControlByte", "\nUSTRUCT()\nstruct FStray\n{\n\tGENERATED_BODY()\n\t@\x01 // in a comment: \x01\n\tUPROPERTY()\n\tint32 X;\n};\n",
			{"stray byte 0x01, which the compiler refuses outside a comment or a literal"}},
		// Sets, maps and the registry hold their keys const.
		{"HashesNeverCalled", R"(
USTRUCT() struct FKey { GENERATED_BODY() };
inline uint32 @GetTypeHash(FKey&& Key) { return 0; }
USTRUCT()
struct FOther
{
	GENERATED_BODY()
	friend uint32 @GetTypeHash(FOther& Other) { return 0; }
};
inline uint32 GetTypeHash(const FOther* Other) { return 0; }
struct FPlain {};
inline uint32 GetTypeHash(FPlain& Plain) { return 0; })",
			{"GetTypeHash takes 'FKey' by a non-const or an rvalue reference, which sets, maps and the registry never call (they hold their "
			 "keys const): declare it as 'uint32 GetTypeHash(const FKey&)'",
				"GetTypeHash takes 'FOther' by a non-const or an rvalue reference, which sets, maps and the registry never call (they hold "
				"their keys const): declare it as 'uint32 GetTypeHash(const FOther&)'"}},
		{"UnknownDirective", "\n@#inclde <vector>\nUSTRUCT() struct FBad { GENERATED_BODY() };\n#if 0\n#inclde <vector>\n#endif\n",
			{"unknown directive '#inclde'"}},
		{"VolatileType", R"(
UENUM() enum class EKind : uint8 { A };
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	TEnumAsByte<@volatile EKind> Kind;
	UPROPERTY()
	int32 @volatile* Pointer;
};)",
			{"a reflected type cannot be volatile: the registry would hold it as plain",
				"a reflected type cannot be volatile: the registry would hold it as plain"}},
		{"GeneratedIncludeUnderAnUndecidedCondition", R"(#pragma once
#ifdef PROBE_X
@#include "Bad.generated.h"
#endif
USTRUCT() struct FBad { GENERATED_BODY() };)",
			{"\"Bad.generated.h\" is included only under '#ifdef PROBE_X' (line 2), a condition HeaderTool cannot decide: include it "
			 "where the compiler always reads it"}},
		{"TypeOnlyTheCompilerReads", R"(
#if CPP
@USTRUCT() struct FBad { GENERATED_BODY() };
#endif)",
			{"USTRUCT under '#if CPP' (line 2), a branch that only the compiler reads: HeaderTool would register nothing; declare it "
			 "outside the condition"}},
		// The line named in the message is the header's own, not that of its spliced text.
		{"TypeOnlyTheCompilerReadsAfterASplice", R"(
#define PROBE_TWO_LINES \
	1
#if CPP
@USTRUCT() struct FBad { GENERATED_BODY() };
#endif)",
			{"USTRUCT under '#if CPP' (line 4), a branch that only the compiler reads: HeaderTool would register nothing; declare it "
			 "outside the condition"}},
		{"NamespaceLeftOpen", R"(
USTRUCT() struct FGood { GENERATED_BODY() };
@namespace N {
struct FPlain {};)",
			{"unclosed namespace 'N': missing '}' at the end of the header"}},
		{"BracketLeftOpen", R"(
USTRUCT() struct FGood { GENERATED_BODY() };
extern "C" @{
struct FPlain {};)",
			{"unclosed '{' at the end of the header"}},
		// Generated code names a body's macros by its line.
		{"TwoDeclarationsOnOneLine", R"(
USTRUCT() struct FA { GENERATED_BODY() }; @USTRUCT() struct FB { GENERATED_BODY() };
DECLARE_DYNAMIC_DELEGATE(FOnA); @DECLARE_DYNAMIC_DELEGATE(FOnB);)",
			{"generated code would name the body of 'FB' 'FID_Bad_Bad_h_2_GENERATED_BODY', as it names the body of 'FA': "
			 "generated code names a body's macros by its line: give each reflected declaration a line of its own\n"
			 "{Bad}:2:1: note: generated code names the body of 'FA' 'FID_Bad_Bad_h_2_GENERATED_BODY'",
				"generated code would name the body of 'FOnB' 'FID_Bad_Bad_h_3_DELEGATE', as it names the body of 'FOnA': "
				"generated code names a body's macros by its line: give each reflected declaration a line of its own\n"
				"{Bad}:3:1: note: generated code names the body of 'FOnA' 'FID_Bad_Bad_h_3_DELEGATE'"}},
		// A base is needed whole where the type is declared.
		{"IncludedBases", R"(#pragma once
#include "Bad.generated.h"
USTRUCT() struct FBad : public @FHandle { GENERATED_BODY() };
UCLASS() class UDerived : public @UOther { GENERATED_BODY() };
USTRUCT() struct FDown : public @FLater { GENERATED_BODY() };
USTRUCT() struct FLater { GENERATED_BODY() };)",
			{"'FHandle' is declared in \"Loose.h\", which this header does not include",
				"'UOther' is declared in \"Other.h\", which this header does not include",
				"'FLater' is declared further down this header, at line 6: declare it before its use"},
			false, BaseAndCycleHeaders},
		// Whoever reads ProbeB.h first reads this header before ProbeC.h.
		{"CycleThroughAThirdHeader", R"(#pragma once
#include "ProbeB.h"
#include "Bad.generated.h"
USTRUCT()
struct FBad
{
	GENERATED_BODY()
	UPROPERTY()
	@FProbeC C;
};)",
			{"'FProbeC' is declared in \"ProbeC.h\", which this header reaches through \"ProbeB.h\", which includes this header before it: "
			 "a source that reads \"ProbeB.h\" first meets this use before the declaration; include \"ProbeC.h\" here, before the use"},
			false, BaseAndCycleHeaders},
		{"ErrorInDependencyHeader", R"(
USTRUCT()
struct FDependencyBad
{
	GENERATED_BODY()
	UPROPERTY()
	@FNope Value;
};)",
			{"unknown type 'FNope'"}, true},
	};

	// A case's header split into what the tool reads and where it should complain. The test pairs
	// entry n of Markers with entry n of the case's Messages, so the order in which the markers
	// were found must be kept.
	struct FMarkedHeader
	{
		// The header without its markers, which is what goes into Bad.h. All other bytes are kept,
		// among them the control bytes, the lone carriage return and the invalid UTF-8 that some
		// cases are about.
		std::string Text;
		// Both numbers count from 1, the way the tool prints them. They are positions in Text, the
		// header without markers, and not in the marked source of the case.
		std::vector<std::pair<int, int>> Markers; // line, column
	};

	FMarkedHeader RemoveMarkers(const std::string& Text)
	{
		// Both parts are filled in one pass from left to right, which is what puts the markers in
		// the order of their positions. The test relies on that order twice: when it pairs markers
		// with messages, and when it compares with the tool's output, which is sorted by position.
		FMarkedHeader Header;
		int Line = 1;
		int Column = 1;
		for (const char Char : Text)
		{
			// The test knows no context: an '@' inside a string literal or a comment of the header
			// counts as a marker too. The cases use this to point into a line, as in
			// 'meta=(Keys=@[A, B)'.
			if (Char == '@')
			{
				// Noted before anything moves on, so the position is that of the next character to
				// be copied. A marker at the end of a line gets the column just past the line's
				// last character, and two markers in a row would get the same position.
				Header.Markers.emplace_back(Line, Column);
				// Skips both the copy and the step of the column, so an earlier marker does not
				// shift a later one. In "\t@EBadLegacy Swap(@EBadLegacy& Mode);" the markers are
				// noted at columns 2 and 18; if the first had been counted, the second would be at
				// 19 and miss the type.
				continue;
			}
			Header.Text += Char;
			// The line break itself still belongs to the line it ends: the numbers change only
			// after it was copied. What follows it is on the next line at column 1.
			Line += Char == '\n' ? 1 : 0;
			// Sets the column back to 1 instead of adding to it, or the first character of a new
			// line would be at column 2. A tab adds 1 like any other byte, so a member indented by
			// one tab is expected at column 2, whatever width an editor shows.
			Column = Char == '\n' ? 1 : Column + 1;
		}
		return Header;
	}

	// Text is taken by value because it is changed in place and returned, which leaves the shared
	// case untouched. From must not be empty: find would then match at every position, and the
	// loop would not end. A text without From comes back unchanged, so the test can run each
	// message through it, with or without placeholders.
	std::string ReplaceAll(std::string Text, const std::string& From, const std::string& To)
	{
		// The search goes on behind what was just put in, not at the start. A replacement that
		// contains From itself is therefore not replaced again, which would never end. For
		// "{Bad}:1:1" and "/t/Bad.h", the match is at 0, the text becomes "/t/Bad.h:1:1", and the
		// next search starts at 8, the colon.
		for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
		{
			// Changes the length of Text when From and To differ in length, so positions found
			// earlier no longer hold. Only At is kept, and it stays right because nothing before
			// it has moved.
			Text.replace(At, From.size(), To);
		}
		return Text;
	}

	// Has no state of its own and only ties the cases' type to the tests: TEST_P and
	// INSTANTIATE_TEST_SUITE_P below must both name this class. What a case needs on disk is made
	// in the test itself.
	class FErrorTest : public testing::TestWithParam<FErrorCase>
	{
	};

	// Runs once for each entry of ErrorCases. It takes the markers out of the header, writes the
	// header and its neighbours to a temporary folder, runs the tool on a manifest that lists
	// them, and compares all of stderr with lines built from the markers and messages. At the end
	// it checks that neither the model dump nor the output folder was created.
	TEST_P(FErrorTest, ReportsExactLinesAndWritesNothing)
	{
		// A reference to the parameter that GoogleTest holds for this test, so a case with a
		// header of megabytes is not copied here. It is const: what the test has to change, it
		// builds anew below.
		const FErrorCase& Case = GetParam();
		// A case without includes of its own includes its generated header first, as
		// every header must: on the first line, which most cases leave empty.
		const bool bAddGenerated = Case.Header.find("#include") == std::string::npos;
		// The name has to match the header's, which is always written as Bad.h. With another name
		// the include would not count as the generated header of Bad.h, and the cases would get an
		// error about its absence in addition to their own.
		const std::string Generated = "#include \"Bad.generated.h\"";
		const FMarkedHeader Header = RemoveMarkers(
			!bAddGenerated ? Case.Header : Case.Header.starts_with('\n') ? Generated + Case.Header : Generated + "\n" + Case.Header);
		// Has to be an ASSERT and not an EXPECT, as the loop that builds the expected text indexes
		// Markers by the position in Messages and would read past its end if a marker were
		// missing. It also catches the opposite, a marker without a message, and runs before
		// anything is written.
		ASSERT_EQ(Header.Markers.size(), Case.Messages.size()) << "one '@' per expected message";

		// The sources, the manifest, the dump and the output folder of this run all get paths
		// below this folder. That is what gives the checks at the end their meaning: a file found
		// there could not have come from the source tree.
		FTempDir Temp;
		// The returned path is used three times: in the manifest, at the start of each expected
		// line, and in place of "{Bad}" in the notes. The file's name is fixed, because the cases
		// include "Bad.generated.h" and some neighbours, such as Cycle.h and ProbeB.h, include
		// "Bad.h" to form a cycle.
		const std::string HeaderPath = Temp.Write("Bad/Public/Bad.h", Header.Text);
		// May grow to several lines in the loop below, which adds the other headers. Bad.h is
		// always the first of them. As a dependency it gets the module name Other, since the
		// manifest's own module is already called Bad.
		std::string HeaderLine = Case.bDependency ? "dependency Other " + HeaderPath : "header " + HeaderPath;
		// Does nothing for most cases, which have no other headers. Where there are some, all have
		// to be on disk before the tool runs, because both the manifest and the includes of Bad.h
		// refer to them.
		for (const FOtherHeader& Other : Case.OtherHeaders)
		{
			// The first operand is made a std::string because two C strings cannot be added. Lists
			// such as BaseAndCycleHeaders serve more than one case and are written in full for
			// each, so a case can have neighbours that its header does not include.
			const std::string OtherPath = Temp.Write(std::string("Bad/Public/") + Other.Name, Other.Text);
			// The line break goes before each entry and not after it, since HeaderLine already
			// holds the line of Bad.h without one; the manifest text below adds the last. An
			// unlisted file was written by now and is merely not named here.
			if (Other.bListed) HeaderLine += "\nheader " + OtherPath;
		}
		// SharedDependencyLines adds the dependencies that the cases rely on without declaring
		// them: FVector in DuplicateTypeAcrossModules is found in CoreUObject's NoExportTypes.h,
		// and the message names that file through "{Shared}". The folder given as 'out' is not
		// created here, so that its existence after the run would show that the tool wrote
		// something.
		const std::string Manifest = Temp.Write("HeaderTool.manifest",
			"module Bad\napi BAD_API\nout " + Temp.Path() + "/Intermediate\n" + HeaderLine + "\n" + SharedDependencyLines());
		// A file's path and not "-", which the dependency tests pass: here the question is whether
		// the dump is created, and that needs a file to look for.
		const std::string DumpPath = Temp.Path() + "/Model.json";
		// Asks for both kinds of output at once, the model dump and the generated code of the
		// manifest's 'out' folder, so a single failed run shows that neither is written. Paths are
		// passed whole, and the result does not depend on the current folder.
		const FToolResult Result = RunTool({"--dump-model", DumpPath, Manifest});

		// Collects the whole of the expected stderr before anything is compared, so a failure
		// shows the complete list next to what the tool printed, and not just the first line that
		// differs.
		std::string Expected;
		// Goes through the messages in the order of the markers, that is by line and column. All
		// of them belong to one file, so this is also the order in which the tool prints, and no
		// sorting is needed here.
		for (size_t Index = 0; Index < Case.Messages.size(); ++Index)
		{
			// In range because the assertion above found as many markers as messages. The two
			// numbers are copied out of the pair under names, as the pair itself does not say
			// which of them is the line.
			const auto [Line, Column] = Header.Markers[Index];
			Expected += HeaderPath + ":" + std::to_string(Line) + ":" + std::to_string(Column) +
				": error: " + ReplaceAll(ReplaceAll(Case.Messages[Index], "{Shared}", CasePath("Shared")), "{Bad}", HeaderPath) + "\n";
		}
		// Compares everything, not just the expected errors: one that is missing, one too many, a
		// follow-up error, another order or a changed word all fail. This is why the cases also
		// hold correct declarations without a marker, such as UGood or FFine. They prove that the
		// check does not refuse too much, since any line about them would show up here.
		EXPECT_EQ(Result.Err, Expected);
		// The checks from here on go on after a failure, so a run that prints the wrong text still
		// shows whether its exit code and its files were right.
		EXPECT_EQ(Result.ExitCode, 1);
		// Errors go to stderr alone. A failed run that printed part of its result to stdout would
		// be caught here even if the error text is right.
		EXPECT_EQ(Result.Out, "");
		// The error must stop the tool before it dumps the model. A dump left behind by a failed
		// run would describe types that were refused.
		EXPECT_FALSE(std::filesystem::exists(DumpPath));
		// Checks the folder itself, not its contents, so even an empty folder made ahead of the
		// errors fails the case.
		EXPECT_FALSE(std::filesystem::exists(Temp.Path() + "/Intermediate"));
	}

	// The lambda puts the case's name where GoogleTest would otherwise put a number, which gives
	// "MalformedHeaders/FErrorTest.ReportsExactLinesAndWritesNothing/UnknownSuper". A single case
	// can then be picked with a filter, and the names stay the same when a case is added in the
	// middle of the table. ValuesIn takes the cases from the array, so a new entry there needs no
	// change here.
	INSTANTIATE_TEST_SUITE_P(MalformedHeaders, FErrorTest, testing::ValuesIn(ErrorCases),
		[](const testing::TestParamInfo<FErrorCase>& Info) { return std::string(Info.param.Name); });

	// Later stages may report a fault again: each line prints once, in file and position order,
	// however many errors there are.
	TEST(ErrorLines, AreSortedAndPrintOnce)
	{
		// Used directly and without the tool: no file named A.h or B.h has to exist, as the errors
		// are only recorded and formatted. The test covers what the cases above depend on when
		// they expect lines in the order of position.
		FDiagnostics Diagnostics;
		// Large enough that an approach which compares each new error with all earlier ones would
		// be felt: the 40000 calls for B.h would need some 800 million comparisons. The number
		// also has five digits, so an order by text would differ from one by value, which the last
		// checks bring out.
		constexpr uint32_t Count = 20000;
		// Reports from the last line to the first, the reverse of the expected order, so the
		// result is right only if it is sorted. The loop ends before 0, which is no valid line
		// number; as Line is unsigned, a condition of '>= 0' would always hold.
		for (uint32_t Line = Count; Line > 0; --Line)
		{
			// The same error twice in a row, equal in file, position and text, stands for two
			// stages that find the same fault. Only one line of each pair may remain.
			Diagnostics.Error("B.h", 1, {Line, 1}, "again");
			Diagnostics.Error("B.h", 1, {Line, 1}, "again");
		}
		Diagnostics.Error("A.h", 0, {3, 7}, "first");
		// All errors are in before this call, so the sorting and the removal of repeats are
		// checked on the full list, whichever of the steps does them.
		const std::vector<std::string> Lines = Diagnostics.FormattedLines();
		// 40001 calls leave 20001 lines: 20000 for B.h and the one for A.h. It is an ASSERT
		// because front(), back() and the index 1 below need a filled vector.
		ASSERT_EQ(Lines.size(), Count + 1);
		// Shows the format as well: file, line and column joined by colons, then "error: " and the
		// text, without a line break at the end.
		EXPECT_EQ(Lines.front(), "A.h:3:7: error: first");
		EXPECT_EQ(Lines[1], "B.h:1:1: error: again");
		EXPECT_EQ(Lines.back(), "B.h:" + std::to_string(Count) + ":1: error: again");
	}
} // namespace
