#pragma once

// What every test of registered types shares: load a module as the editor does,
// find its types by path, count what its package holds and read values through
// properties.
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "TextPrinters.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

// Lists of names (calls received, notifications run) as a failed check shows them: [A, B].
inline void PrintTo(const TArray<FName>& Names, std::ostream* Out)
{
	*Out << "[";
	for (int32 Index = 0; Index < Names.Num(); ++Index) *Out << (Index ? ", " : "") << Names[Index].GetChars();
	*Out << "]";
}

namespace ReflectionTest
{
	// Holds the failures that a check of the support reports while it lives, then
	// reports each at the line of the test that called the check, its own line in
	// the message: a failed row names the test's line, not the support's. A check
	// called from another reports at its caller's, and so on up to the test.
	class FFailuresAtCaller
	{
	public:
		explicit FFailuresAtCaller(std::source_location InCaller);
		~FFailuresAtCaller();
		FFailuresAtCaller(const FFailuresAtCaller&) = delete;
		FFailuresAtCaller& operator=(const FFailuresAtCaller&) = delete;

	private:
		std::source_location Caller;
		::testing::TestPartResultArray Results;
		std::optional<::testing::ScopedFakeTestPartResultReporter> Reporter;
	};

	// Loads the module (once per process); fails the test with the reason otherwise.
	void LoadModule(const char* ModuleName);

	// Fails the running test with What, from inside any helper: lookups that find
	// nothing throw, and GoogleTest reports the text as the test's failure.
	[[noreturn]] void LookupFailed(const std::string& What);

	template <typename T>
	T* Find(std::string_view Path)
	{
		T* Found = FindObject<T>(nullptr, Path);
		if (!Found) LookupFailed("nothing of the expected kind registered at " + std::string(Path));
		return Found;
	}

	// "/Script/Pkg.Type.Member": how a failed check names a member.
	std::string MemberPath(const UObject* Owner, std::string_view Member);

	// Compares the names of Owner's members of one Kind ("property", "function", ...) as
	// registered with those of the rows given, both in order, and fails once for each
	// member that is missing, unexpected or out of order, naming it. Each row's other
	// columns are the caller's to check.
	void ExpectMemberNames(std::string_view Owner, std::string_view Kind, const std::vector<std::string>& Registered,
		const std::vector<std::string>& Expected, std::source_location Caller = std::source_location::current());

	// A type's or a function's own properties, not its super's: their names in
	// order, and one by name (null when it has none of that name).
	std::vector<std::string> OwnPropertyNames(const UStruct* Owner);
	const FProperty* FindOwnProperty(const UStruct* Owner, const char* Name);

	// The names of a table's rows, read from the member Field of each.
	template <typename RowType, typename FieldType>
	std::vector<std::string> RowNames(const std::vector<RowType>& Rows, FieldType RowType::*Field)
	{
		std::vector<std::string> Names;
		for (const RowType& Row : Rows) Names.emplace_back(Row.*Field);
		return Names;
	}

	// Members that must exist, found in the type or its supers.
	FProperty* PropertyOf(const UStruct* Owner, std::string_view Name);
	UFunction* FunctionOf(const UClass* Class, std::string_view Name);

	template <typename PropertyType = FProperty>
	PropertyType* FindProperty(const UStruct* Owner, std::string_view Name)
	{
		PropertyType* Property = CastField<PropertyType>(PropertyOf(Owner, Name));
		if (!Property) LookupFailed(std::string(Owner->GetPathName().View()) + "." + std::string(Name) + " is not of the expected kind");
		return Property;
	}

	struct FPackageCounts
	{
		int32 Classes = 0;
		int32 Structures = 0;
		int32 Enumerations = 0;
		int32 DelegateSignatures = 0;
		int32 Interfaces = 0;
		bool operator==(const FPackageCounts&) const = default;
	};

	std::ostream& operator<<(std::ostream& Out, const FPackageCounts& Counts);

	// What the package registered: its types, and the delegate signatures its classes own.
	FPackageCounts CountPackage(std::string_view PackagePath);

	// A default value of a reflected structure, built and destroyed through the structure.
	class FStructValue
	{
	public:
		explicit FStructValue(const UScriptStruct* InStruct);
		~FStructValue();
		FStructValue(const FStructValue&) = delete;
		FStructValue& operator=(const FStructValue&) = delete;

		void* Get() const { return Memory; }
		template <typename T>
		T* As() const
		{
			return static_cast<T*>(Memory);
		}

	private:
		const UScriptStruct* Struct;
		void* Memory;
	};

	// Flag names as one readable line: "Edit | BlueprintVisible", or "none".
	std::string JoinedNames(const TArray<FString>& Names);

	// The names of the flags a property carries, as the editor shows them.
	inline TArray<FString> FlagNames(const FProperty* Property)
	{
		return UE::PropertyFlagNames(Property->PropertyFlags);
	}
	inline bool HasFlags(const FProperty* Property, EPropertyFlags Flags)
	{
		return Property->HasAllPropertyFlags(Flags);
	}
}
