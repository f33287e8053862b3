#pragma once

#include "ConditionalBranch.h"
#include "Diagnostics.h"
#include "Flags.h"
#include "Metadata.h"
#include "TypeExpr.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class EAccess : uint8_t
{
	Public,
	Protected,
	Private
};
enum class ETypeKind : uint8_t
{
	Class,
	Interface,
	Struct,
	Enum,
	Delegate
};
enum class EEnumForm : uint8_t
{
	EnumClass,
	Regular,
	Namespaced
};

// How a function parameter is passed; members are not parameters.
enum class EParamPass : uint8_t
{
	Member,
	Value,
	ConstValue,
	ConstRef,
	Ref,
	Return
};

enum class EPropertyKind : uint8_t
{
	None,
	Int8,
	Int16,
	Int,
	Int64,
	Byte,
	UInt16,
	UInt32,
	UInt64,
	Float,
	Double,
	Bool,
	Name,
	Str,
	Text,
	Enum,
	Struct,
	Object,
	WeakObject,
	LazyObject,
	SoftObject,
	Class,
	SoftClass,
	Interface,
	Array,
	Map,
	Set,
	Optional,
	Delegate,
	MulticastDelegate,
};

struct FSpecifier
{
	std::string Name;
	std::vector<std::string> Values; // one for Name=Value, any number for Name=(A, B)
	FSourceLocation Location;
	bool bHasValue = false;
	bool bIsList = false;

	const std::string& Value() const;
	std::string ToString() const;
};

// A name written in a declaration head (a super class, an interface base).
struct FNameRef
{
	std::string Name;
	FSourceLocation Location;
};

struct FTypeDecl;
struct FClassDecl;

struct FProperty
{
	std::string Name;
	FTypeExpr Type;
	FSourceLocation Location; // the UPROPERTY or UPARAM annotation, else the type
	std::vector<FSpecifier> Specifiers;
	FMetadata Metadata;
	EAccess Access = EAccess::Public;
	EParamPass Pass = EParamPass::Member;
	bool bBitfield = false;
	std::string ArrayDimText; // empty when not a fixed array
	FSourceLocation ArrayDimLocation;
	std::optional<std::string> DefaultValue; // parameters only, as written
	bool bHasInitializer = false; // members: "= value" or "{value}" after the name

	// Resolved
	EPropertyKind Kind = EPropertyKind::None;
	const FTypeDecl* TypeRef = nullptr;
	const FClassDecl* MetaClass = nullptr; // Class and SoftClass kinds
	std::string EnumUnderlying; // Enum kind
	std::vector<FProperty> Inners; // element, or key then value for a map
	std::optional<int64_t> ArrayDim = 1; // unset when written with a constant the tool cannot evaluate

	// Derived
	FPropertyFlags Flags;
	std::string RepNotify;
	bool bFieldNotify = false;
	bool bInstancedSpecifier = false;
};

struct FFunction
{
	std::string Name;
	FSourceLocation Location;
	std::vector<FSpecifier> Specifiers;
	FMetadata Metadata;
	std::vector<FProperty> Params;
	std::optional<FProperty> Return;
	EAccess Access = EAccess::Public;
	bool bConst = false;
	bool bStatic = false;
	bool bVirtual = false;
	bool bPureVirtual = false;
	bool bOverride = false;
	bool bFinal = false;
	bool bExported = false; // declared with an API macro

	// Derived
	FFunctionFlags Flags;
	bool bFieldNotify = false;
	bool bNeedsWrapper = false;
	std::string ImplementationName;
	std::string ValidationName;

	// Whether the function gives something back: a result or a parameter it writes.
	// A const reference is read-only, whatever flags it carries.
	bool HasOutputs() const
	{
		if (Return) return true;
		for (const FProperty& Param : Params)
		{
			if (Param.Pass == EParamPass::Ref) return true;
		}
		return false;
	}
};

struct FHeader;

struct FTypeDecl
{
	explicit FTypeDecl(ETypeKind InKind) : Kind(InKind) {}
	virtual ~FTypeDecl() = default;

	ETypeKind Kind;
	std::string Name;
	FSourceLocation Location; // the reflection macro
	uint32_t BodyEndLine = 0; // of the brace that closes its body
	const FHeader* Header = nullptr;
	std::string Module;
	std::vector<FSpecifier> Specifiers;
	FMetadata Metadata;
	bool bIntrinsic = false;
	bool bHeaderToolOnly = false; // declared where the compiler never reads it ("#if !CPP")
	// Types its body declares that the registry does not know (using, typedef,
	// a plain struct or enum): a member's type that names one is not the reflected type.
	std::vector<std::pair<std::string, FSourceLocation>> NestedTypes;

	bool HasSpecifier(std::string_view Name) const;
};

struct FDelegateDecl : FTypeDecl
{
	FDelegateDecl() : FTypeDecl(ETypeKind::Delegate) {}

	std::string MacroName;
	// The lines of the DECLARE_DYNAMIC_ macro's name and of its closing
	// parenthesis: compilers differ on which one __LINE__ gives.
	uint32_t MacroLine = 0;
	uint32_t MacroEndLine = 0;
	bool bMulticast = false;
	const FClassDecl* Owner = nullptr;
	std::vector<FProperty> Params;
	std::optional<FProperty> Return;
	FFunctionFlags Flags;
};

// Category lists as the class declares them and as they apply after the supers'.
struct FCategoryLists
{
	std::vector<std::string> Own;
	std::vector<std::string> Effective;
};

// A member function declared without UFUNCTION under a name that generated code
// gives meaning to: an event's "<Event>_Implementation" or "Execute_<Event>".
// Types are kept as written, without spaces, for comparison with the event's.
struct FNativeDeclaration
{
	std::string Name;
	FSourceLocation Location;
	std::string ReturnType;
	std::vector<std::string> ParamTypes;
	bool bConst = false;
};

// The constructor a class declares, which the engine's default construction calls.
enum class EDeclaredConstructor : uint8_t
{
	None,
	Default,
	ObjectInitializer
};

struct FClassDecl : FTypeDecl
{
	explicit FClassDecl(ETypeKind InKind = ETypeKind::Class) : FTypeDecl(InKind) {}

	std::string Api;
	bool bFinal = false;
	FNameRef SuperName;
	std::vector<FNameRef> InterfaceNames;
	uint32_t GeneratedBodyLine = 0;
	std::vector<FProperty> Properties;
	std::vector<FFunction> Functions;
	std::vector<std::unique_ptr<FDelegateDecl>> Delegates;
	EDeclaredConstructor DeclaredConstructor = EDeclaredConstructor::None;
	std::vector<FNativeDeclaration> NativeDeclarations;

	// Resolved
	FClassDecl* Super = nullptr;
	std::vector<const FClassDecl*> Interfaces;
	const FClassDecl* OwnWithin = nullptr; // what its own Within names; subclasses take their super's at run time

	// Derived
	FClassFlags Flags;
	std::string ConfigName;
	std::string Within;
	FCategoryLists HideCategories;
	FCategoryLists AutoExpandCategories;
	bool bDerived = false;
};

// A UINTERFACE: the U-side class plus the I-side native class that holds its functions.
struct FInterfaceDecl : FClassDecl
{
	FInterfaceDecl() : FClassDecl(ETypeKind::Interface) {}

	std::string NativeName;
	std::string NativeApi;
	FSourceLocation NativeLocation;
	uint32_t NativeGeneratedBodyLine = 0;
	bool bHasNativeSide = false;
	// Deprecated in its head: the native side's body names it all the same.
	bool bDeprecated = false;
};

struct FStructDecl : FTypeDecl
{
	FStructDecl() : FTypeDecl(ETypeKind::Struct) {}

	std::string Api;
	FNameRef SuperName;
	uint32_t GeneratedBodyLine = 0;
	std::vector<FProperty> Properties;
	bool bDeclaresConstructor = false; // else the generated default constructor
	// A member marked deprecated: the special members that the compiler writes for the registry name it.
	bool bDeprecatedMember = false;

	FStructDecl* Super = nullptr;
	FStructFlags Flags;
};

struct FEnumerator
{
	std::string Name;
	int64_t Value = 0;
	FMetadata Metadata;
	FSourceLocation Location;
};

struct FEnumDecl : FTypeDecl
{
	FEnumDecl() : FTypeDecl(ETypeKind::Enum) {}

	EEnumForm Form = EEnumForm::EnumClass;
	std::string Underlying; // empty when not declared
	std::string InnerName; // the enum inside a namespaced form ("Type")
	std::vector<FEnumerator> Enumerators;
	FEnumFlags Flags;
	// Attributes before its name ([[deprecated]]): a declaration ahead of its
	// definition would have to repeat them, or the compiler ignores them.
	bool bAttributedHead = false;
};

// An #include in a module's header that the compiler may read, of one of the
// module's files.
struct FHeaderInclude
{
	const FHeader* Header = nullptr; // null for one HeaderTool cannot follow: a macro, or a file it does not read
	FSourceLocation Location;
	std::string Path; // as written; empty for a macro
	bool bAngled = false;
	bool bOutsideModule = false; // a file of no folder of the module: a dependency's, the engine's, the system's

	// The branch it stands in when HeaderTool cannot tell whether the compiler reads it.
	std::string Condition;
	uint32_t ConditionLine = 0;
};

struct FHeader
{
	std::string Path; // as the manifest gives it
	std::string Module;
	std::string ModuleRelativePath; // "Public/VELTableRowBase.h"
	std::string IncludePath; // "VELTableRowBase.h"
	uint32_t Order = 0;
	bool bModuleHeader = false;
	bool bFromSummary = false; // a dependency's, loaded resolved and derived: no stage runs on it again
	std::vector<std::unique_ptr<FTypeDecl>> Types; // declaration order; class-owned delegates live in their class
	std::vector<std::string> PlainClasses; // classes and structs defined without a reflection macro

	// What the compiler sees declared in a module's header besides its own
	// types, as far as HeaderTool can follow it without expanding includes: the
	// includes of the module's files, in order.
	std::vector<FHeaderInclude> ModuleIncludes;
	bool bIncludesOwnGeneratedHeader = false; // else the compiler never reads its declarations (noexport types)
	FSourceLocation GeneratedInclude; // where it does
	FHeaderInclude GeneratedIncludeCondition; // its condition, when HeaderTool cannot tell whether the compiler reads it
	std::optional<FSourceLocation> IncludeAfterGenerated; // the first #include after it, which it must not have
	std::vector<std::string> ForwardDeclarations; // types declared at file scope without a body
	// "GetTypeHash(FX&)" and "GetTypeHash(FX&&)", which sets, maps and the
	// registry never call: each with the type it takes.
	std::vector<std::pair<std::string, FSourceLocation>> NonConstHashes;
	std::vector<std::string> ConstHashes; // "GetTypeHash(const FX&)": the types it takes
	std::vector<std::string> DefinedMacros; // by its #define lines
	std::string UnreadInclude; // as FLexResult holds it, when a misspelt macro asks
	std::string Directives; // its lines that decide macros and includes, as FLexResult holds them
	// What its generated header has the compiler confirm (ConditionalBranch.h), as FLexResult holds it.
	std::vector<std::pair<uint32_t, uint32_t>> DirectiveEnds;
	std::vector<FConditionalBranch> Branches;
	std::vector<FSkippedDeclaration> SkippedDeclarations;
	std::string Guard; // its include guard, if it has one, and the line of its "#ifndef"
	uint32_t GuardLine = 0;
	// Words a letter away from a reflection macro, with the macro: misspelt unless a #define makes them the author's.
	struct FMisspeltMacro
	{
		std::string Word;
		std::string_view Macro;
		FSourceLocation Location;
	};
	std::vector<FMisspeltMacro> MisspeltMacros;
};

// The class's function names in native registration order: case-insensitive.
std::vector<std::string> SortedFunctionNames(const FClassDecl& Class);

// "IFoo" names the native side of the interface "UFoo".
bool IsNativeInterfaceName(std::string_view Name);
// The class that holds a class's native members: the I side of an interface.
std::string NativeClassName(const FClassDecl& Class);

// The name a type is registered under: no prefix letter ("VELTableRowBase"),
// enumerations as declared, a delegate's "<Name>__DelegateSignature".
std::string RegisteredName(const FTypeDecl& Decl);

// A function's parameters as C++ declares them ("int32 A, const FString& B").
std::string ParameterList(const std::vector<FProperty>& Params);

const FClassDecl* AsClass(const FTypeDecl* Decl); // classes and interfaces
FClassDecl* AsClass(FTypeDecl* Decl);

// Names compare without case as the registry compares them: ASCII letters only.
inline char LowerAscii(char Char)
{
	return Char >= 'A' && Char <= 'Z' ? char(Char - 'A' + 'a') : Char;
}

inline std::string LowerAscii(std::string_view Text)
{
	std::string Lowered(Text);
	for (char& Char : Lowered) Char = LowerAscii(Char);
	return Lowered;
}

// Inline: specifier names are compared many times a member, mostly against names of another length.
inline bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
	if (A.size() != B.size()) { return false; }
	for (size_t Index = 0; Index < A.size(); ++Index)
	{
		if (LowerAscii(A[Index]) != LowerAscii(B[Index])) { return false; }
	}
	return true;
}

const char* AccessName(EAccess Access);
const char* KindName(EPropertyKind Kind);
const char* TypeKindName(ETypeKind Kind);
