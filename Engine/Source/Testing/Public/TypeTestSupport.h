#pragma once

// Checks of what a module's types declare: the entries of an enumeration, the
// properties of a class or structure, and the symbols its library exports.
#include "ReflectionTestSupport.h"
#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace ReflectionTest
{
	struct FExpectedEnumerator
	{
		const char* Name;
		int64 Value;
	};

	// The declared entries in order, each registered as "EName::Entry", then the
	// entry the engine adds: "EName_MAX", one past the highest value.
	inline void ExpectEnumerators(const UEnum* Enum, const std::vector<FExpectedEnumerator>& Declared)
	{
		ASSERT_TRUE(Enum);
		SCOPED_TRACE(*Enum->GetName());
		ASSERT_EQ(Enum->NumEnums(), int32(Declared.size()) + 1) << "the declared entries and the generated maximum";
		int64 Highest = -1;
		for (int32 Index = 0; Index < int32(Declared.size()); ++Index)
		{
			EXPECT_EQ(Enum->GetNameByIndex(Index).View(), (Enum->GetName() + "::" + Declared[Index].Name).View());
			EXPECT_EQ(Enum->GetValueByIndex(Index), Declared[Index].Value) << Declared[Index].Name;
			Highest = std::max(Highest, Declared[Index].Value);
		}
		EXPECT_EQ(Enum->GetNameStringByIndex(int32(Declared.size())).View(), (Enum->GetName() + "_MAX").View());
		EXPECT_EQ(Enum->GetValueByIndex(int32(Declared.size())), Highest + 1);
	}

	// Property flags that a declaration's specifiers and access decide.
	constexpr EPropertyFlags DeclaredPropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_DisableEditOnTemplate
		| CPF_DisableEditOnInstance | CPF_Transient | CPF_Net | CPF_Config | CPF_NativeAccessSpecifierPublic
		| CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;

	struct FExpectedProperty
	{
		const char* Name;
		const char* CppType;
		EPropertyFlags Flags; // among DeclaredPropertyFlags
		const char* Category;
		bool bAllowPrivateAccess = false;
	};

	// The type's own properties, exactly these in this order, each a single value.
	inline void ExpectOwnProperties(const UStruct* Owner, const std::vector<FExpectedProperty>& Expected)
	{
		ASSERT_TRUE(Owner);
		SCOPED_TRACE(*Owner->GetName());
		const FProperty* Property = Owner->ChildProperties;
		for (const FExpectedProperty& Each : Expected)
		{
			ASSERT_TRUE(Property) << "missing property " << Each.Name;
			EXPECT_EQ(Property->GetFName().View(), Each.Name);
			EXPECT_EQ(Property->GetCPPType().View(), Each.CppType) << Each.Name;
			EXPECT_EQ(UE::PropertyFlagNames(Property->PropertyFlags & DeclaredPropertyFlags), UE::PropertyFlagNames(Each.Flags)) << Each.Name;
			EXPECT_EQ(Property->GetMetaData("Category").View(), Each.Category) << Each.Name;
			EXPECT_EQ(Property->GetMetaData("AllowPrivateAccess").View(), Each.bAllowPrivateAccess ? "TRUE" : "") << Each.Name;
			EXPECT_EQ(Property->ArrayDim, 1) << Each.Name;
			Property = static_cast<const FProperty*>(Property->Next);
		}
		EXPECT_EQ(Property, nullptr) << "more properties than expected";
	}

	// A concrete native class exported whole, Blueprintable and a Blueprint type,
	// configured with the "Engine" of its supers.
	inline void ExpectExportedBlueprintClass(UClass* Class, std::string_view SuperPath)
	{
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		// Below a base that declares its configuration (actors, components) every class is configured.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_TRUE(Class->GetDefaultObject(false)) << "registration builds the class default object";
	}

	// A Blueprint structure whose values all hash to 0, as every reflected structure's
	// do unless it declares a hash of its own, so that sets and maps can hold it.
	inline void ExpectBlueprintStruct(const UScriptStruct* Struct, const UScriptStruct* Super = nullptr)
	{
		ASSERT_TRUE(Struct);
		SCOPED_TRACE(*Struct->GetName());
		EXPECT_EQ(Struct->GetSuperStruct(), Super);
		EXPECT_EQ(Struct->GetMetaData("BlueprintType").View(), "true");
		ASSERT_TRUE(Struct->GetCppStructOps());
		EXPECT_TRUE(Struct->GetCppStructOps()->HasGetTypeHash());
		FStructValue Value(Struct);
		EXPECT_EQ(Struct->GetStructTypeHash(Value.Get()), 0u);
	}

	// The package's types and the module object, which is the default game module.
	inline void ExpectGameModule(const char* ModuleName, const FPackageCounts& Counts)
	{
		EXPECT_EQ(CountPackage(FString("/Script/").Append(ModuleName).View()), Counts);
		IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		ASSERT_TRUE(Module);
		EXPECT_TRUE(Module->IsGameModule());
	}

	struct FExpectedExport
	{
		const char* Symbol;
		// What the symbol demangles to, so that the table stays readable.
		const char* Declaration;
	};

	// Checks that the module's library, once loaded, exports each symbol itself.
	inline void ExpectExports(const char* ModuleName, const std::vector<FExpectedExport>& Exports)
	{
		const FString Library = FModuleManager::GetLibraryFileName(ModuleName);
		void* Handle = dlopen(*Library, RTLD_LAZY | RTLD_NOLOAD);
		ASSERT_TRUE(Handle) << *Library << " is not loaded";
		for (const FExpectedExport& Export : Exports)
		{
			int Status = 0;
			char* Demangled = abi::__cxa_demangle(Export.Symbol, nullptr, nullptr, &Status);
			EXPECT_STREQ(Demangled, Export.Declaration);
			std::free(Demangled);
			void* Address = dlsym(Handle, Export.Symbol);
			Dl_info Info{};
			EXPECT_TRUE(Address && dladdr(Address, &Info) && std::string_view(Info.dli_fname).ends_with(Library.View()))
				<< Export.Declaration << " is not exported by " << *Library;
		}
		dlclose(Handle);
	}

	// The address of an exported symbol of the module's loaded library, or null.
	inline void* ExportedSymbol(const char* ModuleName, const char* Symbol)
	{
		void* Handle = dlopen(*FModuleManager::GetLibraryFileName(ModuleName), RTLD_LAZY | RTLD_NOLOAD);
		if (!Handle) return nullptr;
		void* Address = dlsym(Handle, Symbol);
		dlclose(Handle);
		return Address;
	}

	// Checks that the module's library, once loaded, keeps each symbol to itself.
	inline void ExpectNotExported(const char* ModuleName, const std::vector<const char*>& Symbols)
	{
		const FString Library = FModuleManager::GetLibraryFileName(ModuleName);
		void* Handle = dlopen(*Library, RTLD_LAZY | RTLD_NOLOAD);
		ASSERT_TRUE(Handle) << *Library << " is not loaded";
		for (const char* Symbol : Symbols) EXPECT_EQ(dlsym(Handle, Symbol), nullptr) << Symbol << " is exported by " << *Library;
		dlclose(Handle);
	}
}
