#pragma once

// What a module's library exports, by declaration as c++filt prints it:
//
//     ExpectExports("CharK40", {"UK40Power::UK40Power()", "UEnum* StaticEnum<EK40State>()"});
//     ExpectNotExported("CharK40", {"AK40Power::GetPrivateStaticClass()"});
//
// Each declaration is looked up among the demangled names of the library's dynamic symbol table.
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

class UClass;

namespace ReflectionTest
{
	// Checks that the module's library, once loaded, defines each declaration among its exports.
	void ExpectExports(const char* ModuleName, const std::vector<std::string>& Declarations, std::source_location Caller = std::source_location::current());

	// Checks that the module's library, once loaded, defines none of the declarations among its exports.
	void ExpectNotExported(const char* ModuleName, const std::vector<std::string>& Declarations, std::source_location Caller = std::source_location::current());

	// The address of a declaration that the module's loaded library exports, or null.
	void* ExportedSymbol(const char* ModuleName, std::string_view Declaration);

	// The declarations that the loaded library of ModuleName takes from the loaded library of FromModule.
	std::vector<std::string> SymbolsImportedFrom(const char* ModuleName, const char* FromModule);

	// The C++ name of a registered class: its prefix letter and its name ("AK40Power", "UK40P02").
	std::string NativeClassName(const UClass* Class);

	// What a library exports to register each of its types, whether or not it exports the type whole.
	std::vector<std::string> ClassRegistrationExports(std::string_view NativeName);
	std::vector<std::string> StructRegistrationExports(std::string_view NativeName);
	std::vector<std::string> EnumRegistrationExports(std::string_view ModuleName, std::string_view NativeName);

	// What a library exports besides for a class that it exports whole.
	std::string StaticClassExport(std::string_view NativeName);
}
