/*
 * Lets tests check which symbols a loaded module library exports and imports. The dynamic symbol
 * table is read from the library's file, kept per path and shared by the queries, with exports
 * keyed by demangled declaration so that tests can name them as C++ text. The last functions build
 * the declarations that a reflected class, struct or enum is expected to export, spelled as the
 * demangler spells them. A module must already be loaded, since no query loads one.
 */
#include "ExportTestSupport.h"
#include "ReflectionTestSupport.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <link.h>
#include <map>

namespace ReflectionTest
{
	namespace
	{
		// A library's dynamic symbol table: the symbols it exports, by declaration, and those it takes from others.
		struct FDynamicSymbols
		{
			std::string Library;
			// From the demangled declaration to the mangled name, which dlsym needs. The
			// transparent std::less<> allows lookups by string_view.
			std::map<std::string, std::string, std::less<>> Exported;
			std::vector<std::string> Imported;
		};

		// Answers the symbol unchanged when it is not a mangled C++ name, as with an extern "C"
		// function.
		std::string Demangled(const char* Symbol)
		{
			int Status = 0;
			char* Text = abi::__cxa_demangle(Symbol, nullptr, nullptr, &Status);
			const std::string Declaration = Status == 0 && Text ? Text : Symbol;
			// The demangler allocates its text with malloc, so it is freed here, after the copy;
			// freeing null does nothing.
			std::free(Text);
			return Declaration;
		}

		// Reads a whole section as an array of T. The item count is rounded down, so 50 bytes of
		// 24-byte items give two, and items that a short read does not reach stay zeroed.
		template <typename T>
		std::vector<T> ReadSection(std::ifstream& File, const ElfW(Shdr) & Section)
		{
			std::vector<T> Items(Section.sh_size / sizeof(T));
			File.seekg(std::streamoff(Section.sh_offset));
			File.read(reinterpret_cast<char*>(Items.data()), std::streamsize(Items.size() * sizeof(T)));
			return Items;
		}

		// From the file: the loaded image does not record how long the table is.
		void ReadDynamicSymbols(const std::string& Path, FDynamicSymbols& Symbols)
		{
			std::ifstream File(Path, std::ios::binary);
			ElfW(Ehdr) Header{};
			if (!File.read(reinterpret_cast<char*>(&Header), sizeof(Header))) return;
			// The table of section headers has no header of its own, so one is made up for it and
			// ReadSection can load it like any section: 30 headers of 64 bytes give a size of
			// 1920.
			ElfW(Shdr) Headers{};
			Headers.sh_offset = Header.e_shoff;
			Headers.sh_size = Header.e_shnum * sizeof(ElfW(Shdr));
			const std::vector<ElfW(Shdr)> Sections = ReadSection<ElfW(Shdr)>(File, Headers);
			for (const ElfW(Shdr) & Section : Sections)
			{
				if (Section.sh_type != SHT_DYNSYM) continue;
				const std::vector<ElfW(Sym)> Entries = ReadSection<ElfW(Sym)>(File, Section);
				// For a symbol table, sh_link is the index of the string table that its name
				// offsets point into.
				const std::vector<char> Names = ReadSection<char>(File, Sections[Section.sh_link]);
				for (const ElfW(Sym) & Entry : Entries)
				{
					// Offset 0 means the symbol has no name, and an offset beyond the string table
					// would read outside Names.
					if (!Entry.st_name || Entry.st_name >= Names.size()) continue;
					const char* Name = Names.data() + Entry.st_name;
					// A symbol without a defining section is taken from another library. Of the
					// defined ones, local symbols are left out because other libraries cannot bind
					// to them.
					if (Entry.st_shndx == SHN_UNDEF) Symbols.Imported.emplace_back(Name);
					else if (ELF64_ST_BIND(Entry.st_info) != STB_LOCAL) Symbols.Exported.emplace(Demangled(Name), Name);
				}
			}
		}

		// The dynamic symbol table of the module's loaded library, read once; null when it is not loaded.
		const FDynamicSymbols* LoadedSymbols(const char* ModuleName)
		{
			// Map nodes do not move when others are added, so a pointer returned earlier stays
			// good while more libraries are read.
			static std::map<std::string, FDynamicSymbols> Tables;
			const FString Library = FModuleManager::GetLibraryFileName(ModuleName);
			// With RTLD_NOLOAD this yields a handle only if the library is already in the process,
			// so asking about a module never loads it.
			void* Handle = dlopen(*Library, RTLD_LAZY | RTLD_NOLOAD);
			if (!Handle) return nullptr;
			link_map* Map = nullptr;
			const bool bFound = dlinfo(Handle, RTLD_DI_LINKMAP, &Map) == 0 && Map;
			// The path is copied before dlclose, because the link map belongs to the loader.
			const std::string Path = bFound ? Map->l_name : "";
			dlclose(Handle);
			if (!bFound) return nullptr;
			auto [It, bFirst] = Tables.try_emplace(Path);
			if (bFirst)
			{
				It->second.Library = std::string(Library.View());
				ReadDynamicSymbols(Path, It->second);
			}
			return &It->second;
		}
	}

	void ExpectExports(const char* ModuleName, const std::vector<std::string>& Declarations, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		const FDynamicSymbols* Symbols = LoadedSymbols(ModuleName);
		ASSERT_TRUE(Symbols) << "the library of " << ModuleName << " is not loaded";
		for (const std::string& Declaration : Declarations)
		{
			EXPECT_TRUE(Symbols->Exported.contains(Declaration)) << Declaration << " is not exported by " << Symbols->Library;
		}
	}

	void ExpectNotExported(const char* ModuleName, const std::vector<std::string>& Declarations, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		const FDynamicSymbols* Symbols = LoadedSymbols(ModuleName);
		ASSERT_TRUE(Symbols) << "the library of " << ModuleName << " is not loaded";
		for (const std::string& Declaration : Declarations)
		{
			EXPECT_FALSE(Symbols->Exported.contains(Declaration)) << Declaration << " is exported by " << Symbols->Library;
		}
	}

	void* ExportedSymbol(const char* ModuleName, std::string_view Declaration)
	{
		const FDynamicSymbols* Symbols = LoadedSymbols(ModuleName);
		if (!Symbols) return nullptr;
		const auto Found = Symbols->Exported.find(Declaration);
		// LoadedSymbols closed its own handle, so another is taken for dlsym. Closing it drops
		// just this reference; the address stays usable as long as the module itself remains
		// loaded.
		void* Handle = dlopen(*FModuleManager::GetLibraryFileName(ModuleName), RTLD_LAZY | RTLD_NOLOAD);
		if (!Handle) return nullptr;
		void* Address = Found == Symbols->Exported.end() ? nullptr : dlsym(Handle, Found->second.c_str());
		dlclose(Handle);
		return Address;
	}

	std::vector<std::string> SymbolsImportedFrom(const char* ModuleName, const char* FromModule)
	{
		const FDynamicSymbols* Symbols = LoadedSymbols(ModuleName);
		const FDynamicSymbols* From = LoadedSymbols(FromModule);
		std::vector<std::string> Imported;
		if (!Symbols || !From) return Imported;
		for (const std::string& Symbol : Symbols->Imported)
		{
			// Imports are stored mangled while exports are keyed by declaration, so each import is
			// demangled before the lookup. The result keeps the order of the importing library's
			// symbol table.
			if (std::string Declaration = Demangled(Symbol.c_str()); From->Exported.contains(Declaration)) Imported.push_back(Declaration);
		}
		return Imported;
	}

	std::string NativeClassName(const UClass* Class)
	{
		bool bActor = false;
		// Starts at the class itself, so Actor gets the prefix "A" too. A class Pawn below Actor
		// gives "APawn", and a class Button outside that line gives "UButton".
		for (const UClass* Super = Class; Super && !bActor; Super = Super->GetSuperClass())
		{
			bActor = Super->GetPathName().View() == "/Script/Engine.Actor";
		}
		return (bActor ? "A" : "U") + std::string(Class->GetName().View());
	}

	std::vector<std::string> ClassRegistrationExports(std::string_view NativeName)
	{
		const std::string Name(NativeName);
		return {Name + "::" + Name + "()", "Z_Construct_UClass_" + Name + "()", "Z_Construct_UClass_" + Name + "_NoRegister()"};
	}

	std::vector<std::string> StructRegistrationExports(std::string_view NativeName)
	{
		const std::string Name(NativeName);
		return {Name + "::" + Name + "()", Name + "::StaticStruct()", "Z_Construct_UScriptStruct_" + Name + "()"};
	}

	std::vector<std::string> EnumRegistrationExports(std::string_view ModuleName, std::string_view NativeName)
	{
		const std::string Name(NativeName);
		// The module name is part of the first symbol only. The second carries its return type
		// because the demangler writes one for template functions: UMG and ESlateVisibility give
		// "Z_Construct_UEnum_UMG_ESlateVisibility()" and "UEnum* StaticEnum<ESlateVisibility>()".
		return {"Z_Construct_UEnum_" + std::string(ModuleName) + "_" + Name + "()", "UEnum* StaticEnum<" + Name + ">()"};
	}

	std::string StaticClassExport(std::string_view NativeName)
	{
		return std::string(NativeName) + "::GetPrivateStaticClass()";
	}
}
