#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include <link.h>

// The headers of a module library, read with plain file reads before the
// dynamic loader maps it. The loader trusts them: a library cut short (an
// interrupted copy, a full disk) or with damaged headers crashes the process
// with SIGBUS or SIGSEGV instead of failing the load. So every segment must lie
// within the file, aligned as the loader maps it, and whatever the loader then
// reads in memory (the dynamic section and the tables it points at) within the
// segments. Only the first page, those headers and the entries asked for
// are read.
class FModuleLibraryFile
{
public:
	FModuleLibraryFile() = default;
	FModuleLibraryFile(const FModuleLibraryFile&) = delete;
	FModuleLibraryFile& operator=(const FModuleLibraryFile&) = delete;
	~FModuleLibraryFile();

	// False, with OutProblem saying what follows the file's name in a report
	// ("is damaged: ...", "cannot be read: ...", "is built for another
	// machine: ..."), unless the file at Path is a shared library of this
	// machine that the loader can map safely.
	bool Read(const FString& Path, FString& OutProblem);

	// Whether the file at Path is a library of another word size or processor,
	// which the loader, searching folders for a library, passes over as if it
	// were not there (a 32-bit build beside a 64-bit one).
	static bool IsForAnotherMachine(const FString& Path);

	// Whether the library defines the symbol Name, looked up in its symbol hash
	// table as the loader does; false with OutProblem filled when that table is
	// damaged. Only after a successful Read.
	bool Defines(std::string_view Name, FString& OutProblem) const;

	// The libraries it needs (DT_NEEDED), in file order.
	TArray<FString> NeededLibraries;
	// The folders where it says they are (DT_RUNPATH, or the older DT_RPATH), as written.
	FString RunPath;
	// An older DT_RPATH, which the loader searches before LD_LIBRARY_PATH instead of after.
	bool bRunPathBeforeEnvironment = false;

private:
	// A loadable segment: the addresses it takes and the bytes of the file that fill them.
	struct FSegment
	{
		uint64 Address;
		uint64 MemorySize;
		uint64 Offset;
		uint64 FileSize;
	};

	bool ReadAt(uint64 Offset, void* Out, uint64 Length) const;
	// Reads the bytes that the loaded library holds at Address; false unless one segment maps them all from the file.
	bool ReadAddress(uint64 Address, void* Out, uint64 Length) const;
	bool IsMapped(uint64 Address, uint64 Length) const;
	bool ReadLibrary(FString& OutProblem);
	bool CheckSegments(const ElfW(Phdr) * Headers, int32 Count, uint64& OutDynamicAddress, uint64& OutDynamicSize, FString& OutProblem);
	bool ReadDynamicSection(uint64 Address, uint64 Size, FString& OutProblem);
	bool ReadNames(const ElfW(Dyn) * Entries, int32 Count, FString& OutProblem);
	bool FindInGnuHash(std::string_view Name, bool& bOutFound) const;
	bool FindInHash(std::string_view Name, bool& bOutFound) const;
	bool IsSymbolNamed(uint64 Index, std::string_view Name, bool& bOutNamed) const;
	FString PastTheEnd(const char* What, uint64 Offset, uint64 Length) const;
	FString ReadFailure() const;

	int File = -1;
	uint64 Size = 0;
	// The file's first page, read once: the ELF and program headers and
	// often the symbol hash table, which a lookup reads in small pieces.
	alignas(ElfW(Ehdr)) unsigned char Head[4096];
	uint64 HeadSize = 0;
	TArray<FSegment> Segments;
	uint64 StringsAddress = 0;
	uint64 StringsSize = 0;
	uint64 SymbolsAddress = 0;
	uint64 GnuHashAddress = 0;
	uint64 HashAddress = 0;
};
