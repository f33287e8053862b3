/*
 * Puts cut, altered, foreign and unreadable copies of a real library where the module manager
 * looks, and checks that each load returns null with a reason that says what is wrong.
 * FModuleFolder supplies a temporary search folder, FLibraryImage finds the ELF fields to change,
 * and LoadChanged writes the changed copy and returns the reason. The changes are made relative to
 * the CoreUObject library as built, so the cases depend on its layout, such as a fourth loaded
 * segment and a GNU hash table.
 */
#include "Modules/ModuleManager.h"
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <link.h>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
	// A file that cannot be opened gives an empty string, not an error; the ASSERT_GT checks on
	// the size below stop on that.
	std::string ReadWholeFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}

	// A folder of its own in the module search path, removed with the test.
	struct FModuleFolder
	{
		std::string Path;

		FModuleFolder()
		{
			std::string Pattern = (std::filesystem::temp_directory_path() / "ModuleLibraryTests-XXXXXX").string();
			// mkdtemp fills in the X's in place, so it needs a writable string. If it fails, Path
			// stays empty, which the tests check before they write anything.
			if (mkdtemp(Pattern.data())) Path = Pattern;
			FModuleManager::Get().AddModuleSearchPath(FString(Path));
		}
		~FModuleFolder()
		{
			// With an error code remove_all reports failure without throwing, which in a
			// destructor would end the process.
			std::error_code Ignored;
			std::filesystem::remove_all(Path, Ignored);
		}

		std::string LibraryPath(const char* ModuleName) const
		{
			return Path + "/" + *FModuleManager::GetLibraryFileName(FName(ModuleName));
		}

		std::string Write(const char* ModuleName, std::string_view Bytes) const
		{
			const std::string File = LibraryPath(ModuleName);
			// Cases reuse one file name, so the old content must go. The temporary stream closes
			// at the end of the statement, so the bytes are in the file before the load.
			std::ofstream(File, std::ios::binary | std::ios::trunc).write(Bytes.data(), std::streamsize(Bytes.size()));
			return File;
		}
	};

	std::string ReadLibrary(const char* ModuleName)
	{
		// The first search path must be the folder of the built libraries, also after an
		// FModuleFolder has added its own.
		return ReadWholeFile(
			*(FModuleManager::Get().GetModuleSearchPaths()[0] + "/" + FModuleManager::GetLibraryFileName(FName(ModuleName))));
	}

	// A library's bytes, with its headers at hand to damage them.
	struct FLibraryImage
	{
		std::string Bytes;

		// The references and pointers handed out here point into Bytes, so a change may overwrite
		// bytes but must not resize the string while one is in use.
		ElfW(Ehdr) & Header() { return *reinterpret_cast<ElfW(Ehdr)*>(Bytes.data()); }

		// The Nth segment of Type.
		ElfW(Phdr) & Segment(ElfW(Word) Type, int Nth = 0)
		{
			ElfW(Phdr)* Segments = reinterpret_cast<ElfW(Phdr)*>(Bytes.data() + Header().e_phoff);
			for (int Index = 0; Index < Header().e_phnum; ++Index)
			{
				// Nth counts down only on segments of the right type: for PT_LOAD and 1, the first
				// match lowers it to 0 and the second is returned.
				if (Segments[Index].p_type == Type && Nth-- == 0) return Segments[Index];
			}
			throw std::runtime_error("no such segment");
		}

		// The bytes that the loaded library holds at Address.
		char* AtAddress(uint64 Address)
		{
			// The loop needs no end of its own: Segment throws once the loaded segments run out.
			for (int Nth = 0;; ++Nth)
			{
				const ElfW(Phdr)& Load = Segment(PT_LOAD, Nth);
				// The file size is the limit, not the memory size, because what lies beyond it is
				// zero-filled at load and has no bytes in the file. With a segment at address
				// 0x2000 and offset 0x1000, address 0x2010 is byte 0x1010 of the file.
				if (Address >= Load.p_vaddr && Address < Load.p_vaddr + Load.p_filesz)
					return Bytes.data() + Load.p_offset + (Address - Load.p_vaddr);
			}
		}

		ElfW(Dyn) * Dynamic() { return reinterpret_cast<ElfW(Dyn)*>(AtAddress(Segment(PT_DYNAMIC).p_vaddr)); }

		ElfW(Dyn) & Entry(ElfW(Sxword) Tag)
		{
			// This relies on the closing DT_NULL, so it cannot be used on an image whose
			// terminator has been overwritten.
			for (ElfW(Dyn)* Entry = Dynamic(); Entry->d_tag != DT_NULL; ++Entry)
			{
				// The first match wins: of several DT_NEEDED entries, only the first gets changed.
				if (Entry->d_tag == Tag) return *Entry;
			}
			throw std::runtime_error("no such dynamic entry");
		}
	};

	// A change to a library's image, and what the failed load then says.
	struct FImageCase
	{
		const char* Case;
		std::function<void(FLibraryImage&)> Change;
		const char* Problem;
	};

	// Loads the module Name from Temp, its library Original changed as Case says; returns the failure reason.
	FString LoadChanged(
		const FModuleFolder& Temp, const char* Name, const FLibraryImage& Original, const FImageCase& Case, std::string& OutPath)
	{
		// Each case changes a fresh copy, so its one fault is the only one in the file.
		FLibraryImage Changed = Original;
		Case.Change(Changed);
		OutPath = Temp.Write(Name, Changed.Bytes);
		FString Reason;
		EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName(Name), Reason), nullptr);
		return Reason;
	}

	// Root reads any file: while this lives, the calling thread reads only what file modes allow.
	struct FFileModesApply
	{
		__user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
		// Version 3 of the interface splits the capabilities over two 32-bit sets; both of those
		// dropped below have numbers under 32, so they are in the first.
		__user_cap_data_struct Saved[2]{};

		FFileModesApply()
		{
			syscall(SYS_capget, &Header, Saved);
			__user_cap_data_struct Reduced[2] = {Saved[0], Saved[1]};
			// Only the effective set is reduced. The permitted set keeps both capabilities,
			// without which the destructor could not raise them again.
			Reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
			syscall(SYS_capset, &Header, Reduced);
		}
		~FFileModesApply() { syscall(SYS_capset, &Header, Saved); }
	};
}

// The loader maps a library as its headers describe it, so a copy cut short
// anywhere crashed the process; it must fail to load, naming the file.
TEST(FModuleManager, RefusesAModuleLibraryCutShort)
{
	const std::string Library = ReadLibrary("CoreUObject");
	ASSERT_GT(Library.size(), 100000u);
	const FModuleFolder Temp;
	ASSERT_FALSE(Temp.Path.empty());

	// A 64-bit ELF header takes 64 bytes, so 40 ends inside it and 100 inside the program header
	// table that follows. The last case relies on the section header table ending the file, so
	// that one missing byte cuts it.
	const struct
	{
		const char* Case;
		size_t Size;
		const char* Problem;
	} Cases[] = {
		{"empty", 0, "is 0 bytes long, too short for an ELF header"},
		{"inside the ELF header", 40, "is 40 bytes long, too short for an ELF header"},
		{"inside the program headers", 100, "the program header table (bytes 64 to "},
		{"inside the segments", Library.size() / 4, "segment "},
		{"past the segments", Library.size() * 3 / 4, " lies past the end of the file"},
		{"one byte short", Library.size() - 1, "the section header table (bytes "},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		const std::string Path = Temp.Write("CutShortLibrary", std::string_view(Library).substr(0, Case.Size));
		FString Reason;
		EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("CutShortLibrary"), Reason), nullptr);
		EXPECT_NE(Reason.Find("Module 'CutShortLibrary': library '" + Path + "' is damaged: "), INDEX_NONE) << *Reason;
		// Only a fixed part of the text is looked for, as the offsets and sizes in it change with
		// every build of the library.
		EXPECT_NE(Reason.Find(Case.Problem), INDEX_NONE) << *Reason;
	}

	FString Reason;
	// These 13 bytes are also too few for a header, yet the report must be that the file is no ELF
	// file at all.
	Temp.Write("NotALibrary", "not a library");
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("NotALibrary"), Reason), nullptr);
	EXPECT_NE(Reason.Find("is damaged: it is not an ELF file"), INDEX_NONE) << *Reason;
}

// Damaged headers that the loader trusts killed the process as it mapped the
// library or ran it; each must fail the load, saying what is wrong.
TEST(FModuleManager, RefusesAModuleLibraryWithDamagedHeaders)
{
	const FLibraryImage Original{ReadLibrary("CoreUObject")};
	ASSERT_GT(Original.Bytes.size(), 100000u);
	const FModuleFolder Temp;
	ASSERT_FALSE(Temp.Path.empty());

	// Each change is chosen to fail one check. 0x1800 has two bits set, so it is no power of two.
	// Adding 0x10 to an address breaks its match with the file offset within a page, while adding
	// 0x10000000 keeps that match and upsets only the order. Entries are reported by tag in
	// hexadecimal: DT_RELAENT is 9 and DT_PLTREL is 20, hence 0x14. Word 2 of the GNU hash table
	// is the size of its Bloom filter, which must be a power of two, so 3 is malformed.
	const FImageCase Cases[] = {
		{"alignment not a power of two", [](FLibraryImage& L) { L.Segment(PT_LOAD, 1).p_align = 0x1800; }, "is not aligned to whole pages"},
		{"address and offset apart", [](FLibraryImage& L) { L.Segment(PT_LOAD, 1).p_vaddr += 0x10; }, "is not aligned to whole pages"},
		{"segments out of order", [](FLibraryImage& L) { L.Segment(PT_LOAD, 1).p_vaddr += 0x10000000; },
			"overlaps or precedes the segment loaded before it"},
		{"more of the file than of memory", [](FLibraryImage& L) { L.Segment(PT_LOAD, 0).p_memsz = L.Segment(PT_LOAD, 0).p_filesz - 8; },
			"bytes of the file for"},
		{"code that ends in zeros", [](FLibraryImage& L) { L.Segment(PT_LOAD, 1).p_filesz = 99; }, "takes 99 bytes of the file for"},
		{"data not loaded", [](FLibraryImage& L) { L.Segment(PT_LOAD, 3).p_type = PT_NULL; },
			"which the loader reads, lies outside the loaded segments"},
		{"dynamic section elsewhere", [](FLibraryImage& L) { L.Segment(PT_DYNAMIC).p_vaddr = 0x7fff0000; },
			"which the loader reads, lies outside the loaded segments"},
		{"dynamic section without end",
			[](FLibraryImage& L) {
				ElfW(Dyn)* Entry = L.Dynamic();
				// The bound comes from the segment's size, since the loop erases the very
				// terminator that Entry would stop at.
				for (const char* End = L.Bytes.data() + L.Segment(PT_DYNAMIC).p_offset + L.Segment(PT_DYNAMIC).p_filesz;
					 (const char*)(Entry + 1) <= End; ++Entry)
				{
					// Every DT_NULL is replaced, because a spare one left after the first would
					// still end the section.
					if (Entry->d_tag == DT_NULL) Entry->d_tag = DT_DEBUG;
				}
			},
			"its dynamic section has no end"},
		{"string table elsewhere", [](FLibraryImage& L) { L.Entry(DT_STRTAB).d_un.d_ptr = 0x7fff0000; }, "its string table"},
		{"initialisers out of alignment", [](FLibraryImage& L) { L.Entry(DT_INIT_ARRAY).d_un.d_ptr += 3; }, "its initialisers"},
		{"relocations without their place", [](FLibraryImage& L) { L.Entry(DT_RELA).d_tag = 0x660007; },
			"gives the relocations a size but no place"},
		{"relocation records of another size", [](FLibraryImage& L) { L.Entry(DT_RELAENT).d_un.d_val = 16; }, "misstates entry 0x9"},
		{"function relocations of another kind", [](FLibraryImage& L) { L.Entry(DT_PLTREL).d_un.d_val = DT_REL; }, "misstates entry 0x14"},
		{"symbol versions without versions", [](FLibraryImage& L) { L.Entry(DT_VERNEED).d_tag = 0x7e00000d; },
			"symbol versions but no versions"},
		{"symbol hash mask", [](FLibraryImage& L) { reinterpret_cast<uint32*>(L.AtAddress(L.Entry(DT_GNU_HASH).d_un.d_ptr))[2] = 3; },
			"its symbol hash table is malformed"},
		{"needed library named past the strings",
			[](FLibraryImage& L) { L.Entry(DT_NEEDED).d_un.d_val = L.Entry(DT_STRSZ).d_un.d_val + 10; }, "lies outside its string table"},
	};
	for (const FImageCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		std::string Path;
		const FString Reason = LoadChanged(Temp, "DamagedLibrary", Original, Case, Path);
		EXPECT_NE(Reason.Find("Module 'DamagedLibrary': library '" + Path + "' is damaged: "), INDEX_NONE) << *Reason;
		EXPECT_NE(Reason.Find(Case.Problem), INDEX_NONE) << *Reason;
	}
}

// A library of another machine is whole: the report says what it is built for, not that it is damaged.
TEST(FModuleManager, RefusesAModuleLibraryOfAnotherMachine)
{
	const FLibraryImage Original{ReadLibrary("CoreUObject")};
	const FModuleFolder Temp;
	ASSERT_FALSE(Temp.Path.empty());

	// Flipping the lowest bit gives another processor whatever this one is: x86-64, which is 62,
	// becomes 63.
	const FImageCase Cases[] = {
		{"another word size", [](FLibraryImage& L) { L.Header().e_ident[EI_CLASS] = ELFCLASS32; }, "its word size is not this machine's"},
		{"another byte order", [](FLibraryImage& L) { L.Header().e_ident[EI_DATA] = ELFDATA2MSB; }, "its byte order is not this machine's"},
		{"another processor", [](FLibraryImage& L) { L.Header().e_machine ^= 1; }, "its processor is not this machine's"},
	};
	for (const FImageCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		std::string Path;
		const FString Reason = LoadChanged(Temp, "OtherMachineLibrary", Original, Case, Path);
		// The whole text is compared, which also shows that the word "damaged" is not in it.
		EXPECT_EQ(Reason,
			FString::Printf("Module 'OtherMachineLibrary': library '%s' is built for another machine: %s", Path.c_str(), Case.Problem));
	}
}

// Something else in a library's place read "not found", and a file that cannot be read "is damaged".
TEST(FModuleManager, SaysWhatIsInAModuleLibrarysPlace)
{
	const FModuleFolder Temp;
	ASSERT_FALSE(Temp.Path.empty());
	const std::string Unreadable = Temp.Write("Unreadable", ReadLibrary("CoreUObject"));
	ASSERT_EQ(chmod(Unreadable.c_str(), 0), 0);
	ASSERT_EQ(mkdir(Temp.LibraryPath("Folder").c_str(), 0755), 0);
	// Opening a FIFO for reading normally waits for a writer, so a loader that simply opened it
	// would hang here instead of failing.
	ASSERT_EQ(mkfifo(Temp.LibraryPath("Fifo").c_str(), 0644), 0);
	// The link points to itself, so resolving it never reaches a file.
	ASSERT_EQ(symlink(Temp.LibraryPath("Loop").c_str(), Temp.LibraryPath("Loop").c_str()), 0);

	const struct
	{
		const char* Module;
		const char* Problem;
	} Cases[] = {
		{"Folder", "is a folder, not a library"},
		{"Fifo", "is a FIFO, not a library"},
		{"Loop", "is a loop of symbolic links"},
		{"Unreadable", "cannot be read: Permission denied"},
	};
	// Made after the files are set up and destroyed before Temp, so the reduced rights cover only
	// the loads and not the clean-up.
	const FFileModesApply FileModes;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Module);
		FString Reason;
		EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName(Case.Module), Reason), nullptr);
		EXPECT_EQ(
			Reason, FString::Printf("Module '%s': library '%s' %s", Case.Module, Temp.LibraryPath(Case.Module).c_str(), Case.Problem));
	}

	// Not found: the report names the folders searched.
	FString Reason;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("Nowhere"), Reason), nullptr);
	EXPECT_NE(Reason.Find("Module 'Nowhere': library 'libUnrealEditor-Nowhere.so' was not found in the module folders '"), INDEX_NONE)
		<< *Reason;
	EXPECT_NE(Reason.Find("'" + Temp.Path + "'"), INDEX_NONE) << *Reason;
}

// A module's library is "libUnrealEditor-<Name>.so" in a module folder: a name
// that would make it a file elsewhere, or another file, is refused before any
// file is looked at.
TEST(FModuleManager, RefusesAModuleNameThatIsNoFileName)
{
	// The explicit length of 10 keeps the NUL and what follows in the name. As a plain C string it
	// would end at "Core", the name of a different module.
	const struct
	{
		std::string_view Module;
		const char* Shown;
	} Cases[] = {
		{"Folder/../Core", "Folder/../Core"},
		{std::string_view("Core\0Other", 10), "Core\\x00Other"},
	};
	for (const auto& Case : Cases)
	{
		FString Reason;
		EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName(Case.Module), Reason), nullptr);
		// Views are compared because FString's own equality ignores case. The NUL is expected in
		// its escaped form, so the reason stays printable.
		EXPECT_EQ(Reason.View(), FString::Printf("Module '%s': a module name may not hold '/' or a NUL", Case.Shown).View());
	}
}
