#pragma once

// Checks of what a module's types declare: the entries of an enumeration, the
// properties of a class or structure, and the symbols its library exports.
#include "ExportTestSupport.h"
#include "ReflectionTestSupport.h"
#include <vector>

namespace ReflectionTest
{
	struct FExpectedEnumerator
	{
		const char* Name;
		int64 Value;
	};

	// The declared entries, exactly these in order, each registered as "EName::Entry",
	// then the entry the engine adds: "EName_MAX", one past the highest value.
	void ExpectEnumerators(const UEnum* Enum, const std::vector<FExpectedEnumerator>& Declared, std::source_location Caller = std::source_location::current());

	// Property flags that a declaration's specifiers and access decide.
	constexpr EPropertyFlags DeclaredPropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_DisableEditOnTemplate |
		CPF_DisableEditOnInstance | CPF_Transient | CPF_Net | CPF_Config | CPF_NativeAccessSpecifierPublic |
		CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;

	struct FExpectedProperty
	{
		const char* Name;
		const char* CppType;
		EPropertyFlags Flags; // among DeclaredPropertyFlags
		const char* Category;
		bool bAllowPrivateAccess = false;
		// A fixed array's length; 1 for a single value.
		int32 ArrayDim = 1;
	};

	// The type's own properties, exactly these in this order.
	void ExpectOwnProperties(const UStruct* Owner, const std::vector<FExpectedProperty>& Expected, std::source_location Caller = std::source_location::current());

	// A concrete native class exported whole, Blueprintable and a Blueprint type,
	// configured with the "Engine" of its supers.
	void ExpectExportedBlueprintClass(UClass* Class, std::string_view SuperPath, std::source_location Caller = std::source_location::current());

	// A Blueprint structure whose default value hashes to 0, as every reflected
	// structure's values do unless it declares a hash of its own, so that sets and
	// maps can hold it.
	void ExpectBlueprintStruct(const UScriptStruct* Struct, const UScriptStruct* Super = nullptr, std::source_location Caller = std::source_location::current());

	struct FExpectedSubobject
	{
		const char* Field; // the property that holds it
		const char* Name;
		const char* ClassPath;
	};

	// The default subobjects that the class's constructor makes, exactly these in the order made:
	// each held by its field as an instanced reference, named and of the class given, and saved;
	// none attached to another component or made the actor's root.
	void ExpectDefaultSubobjects(UClass* Class, const std::vector<FExpectedSubobject>& Expected, std::source_location Caller = std::source_location::current());

	// The package's types and the module object, which is the default game module.
	void ExpectGameModule(const char* ModuleName, const FPackageCounts& Counts, std::source_location Caller = std::source_location::current());

	// The package's types and the module object, which is the engine's default
	// module: not a game module, with nothing of its own at start-up or shut-down.
	void ExpectDefaultModule(const char* ModuleName, const FPackageCounts& Counts, std::source_location Caller = std::source_location::current());
}
