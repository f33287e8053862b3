#include "ModuleLibraryFile.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// This library's own ELF header, placed by the linker: libraries it loads must match it.
extern "C" __attribute__((visibility("hidden"))) const ElfW(Ehdr) __ehdr_start;

namespace
{
	using FElfHeader = ElfW(Ehdr);
	using FProgramHeader = ElfW(Phdr);
	using FSectionHeader = ElfW(Shdr);
	using FDynamicEntry = ElfW(Dyn);
	using FSymbol = ElfW(Sym);

	// 64-bit machines relocate with addends only; the loader asserts that a library says so.
	constexpr ElfW(Sxword) NativeFunctionRelocations = sizeof(void*) == 8 ? DT_RELA : DT_REL;
	// Library names and run paths are read in one piece from the first to the last, and at most this far past its start.
	constexpr uint64 LongestName = 4096;

	// Whether [Start, Start + Length) lies within [RangeStart, RangeStart + RangeLength), without overflow.
	bool LiesWithin(uint64 Start, uint64 Length, uint64 RangeStart, uint64 RangeLength)
	{
		return Start >= RangeStart && Start - RangeStart <= RangeLength && Length <= RangeLength - (Start - RangeStart);
	}

	bool IsPowerOfTwo(uint64 Value)
	{
		return Value != 0 && (Value & (Value - 1)) == 0;
	}

	// What makes a library another machine's, in the order the loader tells it.
	enum class EOtherMachine
	{
		None,
		WordSize,
		ByteOrder,
		Processor,
	};

	EOtherMachine OtherMachineOf(const FElfHeader& Header)
	{
		if (Header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS]) return EOtherMachine::WordSize;
		if (Header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA]) return EOtherMachine::ByteOrder;
		if (Header.e_machine != __ehdr_start.e_machine) return EOtherMachine::Processor;
		return EOtherMachine::None;
	}

	// False with OutProblem saying what follows the file's name in a report.
	bool CheckElfHeader(const FElfHeader& Header, FString& OutProblem)
	{
		switch (OtherMachineOf(Header))
		{
		case EOtherMachine::WordSize: OutProblem = "is built for another machine: its word size is not this machine's"; break;
		case EOtherMachine::ByteOrder: OutProblem = "is built for another machine: its byte order is not this machine's"; break;
		case EOtherMachine::Processor: OutProblem = "is built for another machine: its processor is not this machine's"; break;
		case EOtherMachine::None:
			if (Header.e_type != ET_DYN) OutProblem = "is damaged: it is not a shared library";
			else if (Header.e_phnum == 0 || Header.e_phentsize != sizeof(FProgramHeader))
				OutProblem = "is damaged: its program header table is malformed";
			else if (Header.e_shoff != 0 && Header.e_shentsize != sizeof(FSectionHeader))
				OutProblem = "is damaged: its section header table is malformed";
			break;
		}
		return OutProblem.IsEmpty();
	}

	// Segments that the loader, or the unwinder later, reads in the mapped library.
	bool IsReadInMemory(ElfW(Word) Type)
	{
		switch (Type)
		{
		case PT_DYNAMIC:
		case PT_PHDR:
		case PT_NOTE:
		case PT_TLS:
		case PT_GNU_EH_FRAME:
		case PT_GNU_RELRO:
#ifdef PT_GNU_PROPERTY
		case PT_GNU_PROPERTY:
#endif
			return true;
		default: return false;
		}
	}

	// Tables that the dynamic section places in memory and the loader reads or
	// writes: the entry that gives the address and the one that gives the size,
	// which the loader takes together, the size of one record (the whole
	// table's without a size entry) and the alignment of the records.
	struct FDynamicTable
	{
		ElfW(Sxword) AddressTag;
		ElfW(Sxword) SizeTag;
		uint64 RecordSize;
		uint64 Alignment;
		const char* What;
	};
	constexpr FDynamicTable DynamicTables[] = {
		{DT_STRTAB, DT_STRSZ, 1, 1, "string table"},
		{DT_SYMTAB, DT_NULL, sizeof(FSymbol), alignof(FSymbol), "symbol table"},
		{DT_HASH, DT_NULL, 2 * sizeof(uint32), alignof(uint32), "symbol hash table"},
		{DT_GNU_HASH, DT_NULL, 4 * sizeof(uint32), alignof(ElfW(Addr)), "symbol hash table"},
		{DT_RELA, DT_RELASZ, sizeof(ElfW(Rela)), alignof(ElfW(Rela)), "relocations"},
		{DT_REL, DT_RELSZ, sizeof(ElfW(Rel)), alignof(ElfW(Rel)), "relocations"},
		{DT_JMPREL, DT_PLTRELSZ, NativeFunctionRelocations == DT_RELA ? sizeof(ElfW(Rela)) : sizeof(ElfW(Rel)), alignof(ElfW(Addr)),
			"function relocations"},
#ifdef DT_RELR
		{DT_RELR, DT_RELRSZ, sizeof(ElfW(Addr)), alignof(ElfW(Addr)), "relative relocations"},
#endif
		{DT_INIT, DT_NULL, 1, 1, "initialiser"},
		{DT_FINI, DT_NULL, 1, 1, "finaliser"},
		{DT_INIT_ARRAY, DT_INIT_ARRAYSZ, sizeof(ElfW(Addr)), alignof(ElfW(Addr)), "initialisers"},
		{DT_FINI_ARRAY, DT_FINI_ARRAYSZ, sizeof(ElfW(Addr)), alignof(ElfW(Addr)), "finalisers"},
		{DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ, sizeof(ElfW(Addr)), alignof(ElfW(Addr)), "pre-initialisers"},
		{DT_PLTGOT, DT_NULL, 3 * sizeof(ElfW(Addr)), alignof(ElfW(Addr)), "global offset table"},
		{DT_VERSYM, DT_NULL, sizeof(ElfW(Half)), alignof(ElfW(Half)), "symbol versions"},
		{DT_VERDEF, DT_NULL, sizeof(ElfW(Verdef)), alignof(ElfW(Verdef)), "version definitions"},
		{DT_VERNEED, DT_NULL, sizeof(ElfW(Verneed)), alignof(ElfW(Verneed)), "version needs"},
	};

	// Entries that the loader takes for granted once another is there,
	// asserting or reading past them otherwise, and the value they must have (0: any).
	struct FRequiredEntry
	{
		ElfW(Sxword) Tag;
		ElfW(Sxword) RequiredTag;
		uint64 Value;
	};
	constexpr FRequiredEntry RequiredEntries[] = {
		{DT_RELA, DT_RELAENT, sizeof(ElfW(Rela))},
		{DT_REL, DT_RELENT, sizeof(ElfW(Rel))},
#ifdef DT_RELR
		{DT_RELR, DT_RELRENT, sizeof(ElfW(Addr))},
#endif
		{DT_JMPREL, DT_PLTREL, uint64(NativeFunctionRelocations)},
		{DT_SYMTAB, DT_SYMENT, sizeof(FSymbol)},
		{DT_VERNEED, DT_VERSYM, 0},
		{DT_VERDEF, DT_VERSYM, 0},
	};
	// Symbol versions index the versions that the library needs or defines.
	constexpr ElfW(Sxword) VersionTables[] = {DT_VERNEED, DT_VERDEF};

	// The last value of Tag in the dynamic section, as the loader takes it.
	bool FindDynamicValue(const FDynamicEntry* Entries, int32 Count, ElfW(Sxword) Tag, uint64& OutValue)
	{
		bool bFound = false;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Entries[Index].d_tag == Tag)
			{
				OutValue = Entries[Index].d_un.d_val;
				bFound = true;
			}
		}
		return bFound;
	}

	bool IsNameEntry(ElfW(Sxword) Tag)
	{
		return Tag == DT_NEEDED || Tag == DT_SONAME || Tag == DT_RUNPATH || Tag == DT_RPATH;
	}

	uint32 GnuHashOf(std::string_view Name)
	{
		uint32 Hash = 5381;
		for (const char Character : Name) Hash = Hash * 33 + uint8(Character);
		return Hash;
	}

	uint32 ElfHashOf(std::string_view Name)
	{
		uint32 Hash = 0;
		for (const char Character : Name)
		{
			Hash = (Hash << 4) + uint8(Character);
			const uint32 High = Hash & 0xf0000000u;
			Hash ^= High >> 24;
			Hash &= ~High;
		}
		return Hash;
	}
}

FModuleLibraryFile::~FModuleLibraryFile()
{
	if (File >= 0) close(File);
}

bool FModuleLibraryFile::ReadAt(uint64 Offset, void* Out, uint64 Length) const
{
	if (!LiesWithin(Offset, Length, 0, Size))
	{
		errno = 0;
		return false;
	}
	if (LiesWithin(Offset, Length, 0, HeadSize))
	{
		std::memcpy(Out, Head + Offset, Length);
		return true;
	}
	char* Cursor = static_cast<char*>(Out);
	while (Length > 0)
	{
		const ssize_t Read = pread(File, Cursor, Length, off_t(Offset));
		if (Read <= 0)
		{
			if (Read == 0) errno = 0;
			return false;
		}
		Cursor += Read;
		Offset += uint64(Read);
		Length -= uint64(Read);
	}
	return true;
}

bool FModuleLibraryFile::ReadAddress(uint64 Address, void* Out, uint64 Length) const
{
	for (const FSegment& Segment : Segments)
	{
		if (LiesWithin(Address, Length, Segment.Address, Segment.FileSize))
			return ReadAt(Segment.Offset + (Address - Segment.Address), Out, Length);
	}
	errno = 0;
	return false;
}

bool FModuleLibraryFile::IsMapped(uint64 Address, uint64 Length) const
{
	return std::any_of(Segments.begin(), Segments.end(),
		[&](const FSegment& Segment) { return LiesWithin(Address, Length, Segment.Address, Segment.MemorySize); });
}

FString FModuleLibraryFile::PastTheEnd(const char* What, uint64 Offset, uint64 Length) const
{
	return FString::Printf("is damaged: %s (bytes %llu to %llu) lies past the end of the file (%llu bytes)", What,
		(unsigned long long)Offset, (unsigned long long)(Offset + Length), (unsigned long long)Size);
}

FString FModuleLibraryFile::ReadFailure() const
{
	return errno ? FString::Printf("cannot be read: %s", std::strerror(errno))
				 : FString("is damaged: it points past its own segments or end");
}

bool FModuleLibraryFile::IsForAnotherMachine(const FString& Path)
{
	const int Candidate = open(*Path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (Candidate < 0) return false;
	FElfHeader Header;
	const bool bRead = pread(Candidate, &Header, sizeof(Header), 0) == ssize_t(sizeof(Header));
	close(Candidate);
	// The loader passes over neither a file too short for its header nor one of another byte order: it fails there.
	if (!bRead || std::memcmp(Header.e_ident, ELFMAG, SELFMAG) != 0) return false;
	const EOtherMachine Other = OtherMachineOf(Header);
	return Other == EOtherMachine::WordSize || Other == EOtherMachine::Processor;
}

bool FModuleLibraryFile::Read(const FString& Path, FString& OutProblem)
{
	NeededLibraries.Empty();
	RunPath.Empty();
	OutProblem.Empty();
	if (File >= 0) close(File);
	// Not blocking: a FIFO put in a library's place has no writer.
	File = open(*Path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (File < 0)
	{
		OutProblem = FString::Printf("cannot be read: %s", std::strerror(errno));
		return false;
	}
	struct stat Status;
	if (fstat(File, &Status) != 0 || !S_ISREG(Status.st_mode))
	{
		OutProblem = "is not a regular file";
		return false;
	}
	Size = uint64(Status.st_size);
	return ReadLibrary(OutProblem);
}

bool FModuleLibraryFile::ReadLibrary(FString& OutProblem)
{
	HeadSize = 0;
	const uint64 HeadRead = std::min<uint64>(Size, sizeof(Head));
	if (!ReadAt(0, Head, HeadRead))
	{
		OutProblem = ReadFailure();
		return false;
	}
	HeadSize = HeadRead;
	if (HeadSize >= SELFMAG && std::memcmp(Head, ELFMAG, SELFMAG) != 0)
	{
		OutProblem = "is damaged: it is not an ELF file";
		return false;
	}
	if (HeadSize < sizeof(FElfHeader))
	{
		OutProblem = FString::Printf("is damaged: it is %llu bytes long, too short for an ELF header", (unsigned long long)Size);
		return false;
	}
	FElfHeader Header;
	std::memcpy(&Header, Head, sizeof(Header));
	if (!CheckElfHeader(Header, OutProblem)) return false;

	const uint64 HeadersSize = uint64(Header.e_phnum) * sizeof(FProgramHeader);
	if (!LiesWithin(Header.e_phoff, HeadersSize, 0, Size))
	{
		OutProblem = PastTheEnd("the program header table", Header.e_phoff, HeadersSize);
		return false;
	}
	const std::unique_ptr<FProgramHeader[]> Headers = std::make_unique_for_overwrite<FProgramHeader[]>(Header.e_phnum);
	if (!ReadAt(Header.e_phoff, Headers.get(), HeadersSize))
	{
		OutProblem = ReadFailure();
		return false;
	}

	uint64 DynamicAddress = 0, DynamicSize = 0;
	if (!CheckSegments(Headers.get(), Header.e_phnum, DynamicAddress, DynamicSize, OutProblem)) return false;

	// The section headers end the file: their place shows a file cut short
	// without reading them. More sections than the header can count keep their
	// number in the first section's size.
	if (Header.e_shoff != 0)
	{
		uint64 Sections = Header.e_shnum;
		FSectionHeader First;
		if (Sections == 0 && ReadAt(Header.e_shoff, &First, sizeof(First))) Sections = First.sh_size;
		if (!LiesWithin(Header.e_shoff, std::max<uint64>(Sections, 1) * sizeof(FSectionHeader), 0, Size) ||
			Sections > Size / sizeof(FSectionHeader))
		{
			OutProblem = PastTheEnd("the section header table", Header.e_shoff, std::max<uint64>(Sections, 1) * sizeof(FSectionHeader));
			return false;
		}
	}

	return ReadDynamicSection(DynamicAddress, DynamicSize, OutProblem);
}

bool FModuleLibraryFile::CheckSegments(
	const ElfW(Phdr) * Headers, int32 Count, uint64& OutDynamicAddress, uint64& OutDynamicSize, FString& OutProblem)
{
	const uint64 PageSize = uint64(sysconf(_SC_PAGESIZE));
	Segments.Empty();
	bool bDynamic = false;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FProgramHeader& Segment = Headers[Index];
		if (!LiesWithin(Segment.p_offset, Segment.p_filesz, 0, Size))
		{
			OutProblem = PastTheEnd(*FString::Printf("segment %d", Index), Segment.p_offset, Segment.p_filesz);
			return false;
		}
		if (Segment.p_type != PT_LOAD) continue;
		// Only writable data ends in zeros that the file leaves out.
		if (Segment.p_filesz > Segment.p_memsz || (Segment.p_filesz < Segment.p_memsz && !(Segment.p_flags & PF_W)))
		{
			OutProblem = FString::Printf("is damaged: segment %d takes %llu bytes of the file for %llu of memory", Index,
				(unsigned long long)Segment.p_filesz, (unsigned long long)Segment.p_memsz);
			return false;
		}
		// The loader maps whole pages: a segment's file offset and address must fall alike within them.
		if (!IsPowerOfTwo(Segment.p_align) || Segment.p_align % PageSize != 0 ||
			(Segment.p_vaddr - Segment.p_offset) % Segment.p_align != 0)
		{
			OutProblem =
				FString::Printf("is damaged: segment %d is not aligned to whole pages (alignment %llu, address 0x%llx, offset 0x%llx)",
					Index, (unsigned long long)Segment.p_align, (unsigned long long)Segment.p_vaddr, (unsigned long long)Segment.p_offset);
			return false;
		}
		// The loader reserves the span from the first segment to the last and maps each in place.
		if (!LiesWithin(Segment.p_vaddr, Segment.p_memsz, 0, ~uint64(0)) ||
			(!Segments.IsEmpty() && Segment.p_vaddr < Segments.Last().Address + Segments.Last().MemorySize))
		{
			OutProblem = FString::Printf("is damaged: segment %d overlaps or precedes the segment loaded before it", Index);
			return false;
		}
		Segments.Add(FSegment{Segment.p_vaddr, Segment.p_memsz, Segment.p_offset, Segment.p_filesz});
	}
	if (Segments.IsEmpty())
	{
		OutProblem = "is damaged: it has no segment to load";
		return false;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FProgramHeader& Segment = Headers[Index];
		if (!IsReadInMemory(Segment.p_type)) continue;
		if (!IsMapped(Segment.p_vaddr, Segment.p_memsz) || Segment.p_filesz > Segment.p_memsz ||
			(Segment.p_type == PT_TLS && Segment.p_align > 1 && !IsPowerOfTwo(Segment.p_align)))
		{
			OutProblem = FString::Printf("is damaged: segment %d, which the loader reads, lies outside the loaded segments", Index);
			return false;
		}
		if (Segment.p_type == PT_DYNAMIC)
		{
			bDynamic = true;
			OutDynamicAddress = Segment.p_vaddr;
			OutDynamicSize = Segment.p_filesz;
		}
	}
	if (!bDynamic)
	{
		OutProblem = "is damaged: it has no dynamic section";
		return false;
	}
	return true;
}

bool FModuleLibraryFile::ReadDynamicSection(uint64 Address, uint64 SectionSize, FString& OutProblem)
{
	// Read where the loader finds it: at its address in the loaded segments.
	const int32 Count = int32(std::min<uint64>(SectionSize / sizeof(FDynamicEntry), Size / sizeof(FDynamicEntry)));
	const std::unique_ptr<FDynamicEntry[]> Entries = std::make_unique_for_overwrite<FDynamicEntry[]>(size_t(Count));
	if (!ReadAddress(Address, Entries.get(), uint64(Count) * sizeof(FDynamicEntry)))
	{
		OutProblem =
			errno ? ReadFailure() : FString("is damaged: its dynamic section lies outside the part of its segments that the file fills");
		return false;
	}
	// The loader reads up to the closing entry, wherever it is.
	const int32 Used = int32(std::find_if(Entries.get(), Entries.get() + Count, [](const FDynamicEntry& Entry) {
		return Entry.d_tag == DT_NULL;
	}) - Entries.get());
	if (Used == Count)
	{
		OutProblem = "is damaged: its dynamic section has no end";
		return false;
	}

	for (const FDynamicTable& Table : DynamicTables)
	{
		uint64 TableAddress = 0, TableSize = Table.RecordSize;
		const bool bPlaced = FindDynamicValue(Entries.get(), Used, Table.AddressTag, TableAddress);
		const bool bSized = Table.SizeTag != DT_NULL && FindDynamicValue(Entries.get(), Used, Table.SizeTag, TableSize);
		if (Table.SizeTag != DT_NULL && bPlaced != bSized && TableSize != 0)
		{
			OutProblem =
				FString::Printf("is damaged: its dynamic section gives the %s %s", Table.What, bPlaced ? "no size" : "a size but no place");
			return false;
		}
		if (bPlaced &&
			(TableSize % Table.RecordSize != 0 || TableAddress % Table.Alignment != 0 ||
				!IsMapped(TableAddress, std::max<uint64>(TableSize, 1))))
		{
			OutProblem = FString::Printf("is damaged: its dynamic section puts its %s outside its segments", Table.What);
			return false;
		}
	}
	for (const FRequiredEntry& Entry : RequiredEntries)
	{
		uint64 Unused = 0, Value = 0;
		if (FindDynamicValue(Entries.get(), Used, Entry.Tag, Unused) &&
			(!FindDynamicValue(Entries.get(), Used, Entry.RequiredTag, Value) || (Entry.Value != 0 && Value != Entry.Value)))
		{
			OutProblem =
				FString::Printf("is damaged: its dynamic section lacks or misstates entry 0x%llx", (unsigned long long)Entry.RequiredTag);
			return false;
		}
	}
	uint64 Unused = 0;
	if (FindDynamicValue(Entries.get(), Used, DT_VERSYM, Unused) &&
		std::none_of(std::begin(VersionTables), std::end(VersionTables),
			[&](ElfW(Sxword) Tag) { return FindDynamicValue(Entries.get(), Used, Tag, Unused); }))
	{
		OutProblem = "is damaged: its dynamic section gives symbol versions but no versions";
		return false;
	}
	if (!FindDynamicValue(Entries.get(), Used, DT_STRTAB, StringsAddress) ||
		!FindDynamicValue(Entries.get(), Used, DT_SYMTAB, SymbolsAddress))
	{
		OutProblem = "is damaged: its dynamic section gives no string or symbol table";
		return false;
	}
	FindDynamicValue(Entries.get(), Used, DT_STRSZ, StringsSize);
	GnuHashAddress = HashAddress = 0;
	FindDynamicValue(Entries.get(), Used, DT_GNU_HASH, GnuHashAddress);
	FindDynamicValue(Entries.get(), Used, DT_HASH, HashAddress);
	if (GnuHashAddress != 0)
	{
		// The loader asserts on this table's mask size as it sets up symbol lookups.
		uint32 HashHeader[4];
		if (!ReadAddress(GnuHashAddress, HashHeader, sizeof(HashHeader)) || !IsPowerOfTwo(HashHeader[2]))
		{
			OutProblem = "is damaged: its symbol hash table is malformed";
			return false;
		}
	}
	return ReadNames(Entries.get(), Used, OutProblem);
}

bool FModuleLibraryFile::ReadNames(const ElfW(Dyn) * Entries, int32 Count, FString& OutProblem)
{
	// The names lie together, at the end of the string table in every library
	// we build: one read from the first to the last takes them all.
	uint64 First = ~uint64(0), Last = 0;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (!IsNameEntry(Entries[Index].d_tag)) continue;
		First = std::min<uint64>(First, Entries[Index].d_un.d_val);
		Last = std::max<uint64>(Last, Entries[Index].d_un.d_val);
	}
	if (First > Last) return true;
	if (Last >= StringsSize)
	{
		OutProblem = "is damaged: a name in its dynamic section lies outside its string table";
		return false;
	}
	const uint64 End = std::min(StringsSize, Last + LongestName);
	const std::unique_ptr<char[]> Names = std::make_unique_for_overwrite<char[]>(End - First);
	if (!ReadAddress(StringsAddress + First, Names.get(), End - First))
	{
		OutProblem = ReadFailure();
		return false;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const ElfW(Sxword) Tag = Entries[Index].d_tag;
		if (!IsNameEntry(Tag)) continue;
		const char* const Start = Names.get() + (Entries[Index].d_un.d_val - First);
		const char* const Zero = static_cast<const char*>(std::memchr(Start, 0, size_t(Names.get() + (End - First) - Start)));
		if (!Zero)
		{
			OutProblem = "is damaged: a name in its dynamic section runs past its string table";
			return false;
		}
		const std::string_view Name(Start, size_t(Zero - Start));
		if (Tag == DT_NEEDED) NeededLibraries.Add(FString(Name));
		// A run path hides the older kind, as in the loader.
		else if (Tag == DT_RUNPATH || (Tag == DT_RPATH && (RunPath.IsEmpty() || bRunPathBeforeEnvironment)))
		{
			RunPath = FString(Name);
			bRunPathBeforeEnvironment = Tag == DT_RPATH;
		}
	}
	return true;
}

bool FModuleLibraryFile::IsSymbolNamed(uint64 Index, std::string_view Name, bool& bOutNamed) const
{
	FSymbol Symbol;
	if (!ReadAddress(SymbolsAddress + Index * sizeof(FSymbol), &Symbol, sizeof(Symbol))) return false;
	bOutNamed = false;
	if (Symbol.st_shndx == SHN_UNDEF || Symbol.st_name >= StringsSize || StringsSize - Symbol.st_name < Name.size() + 1) return true;
	char Text[256];
	if (Name.size() + 1 > sizeof(Text)) return true;
	if (!ReadAddress(StringsAddress + Symbol.st_name, Text, Name.size() + 1)) return false;
	bOutNamed = Text[Name.size()] == '\0' && std::string_view(Text, Name.size()) == Name;
	return true;
}

bool FModuleLibraryFile::FindInGnuHash(std::string_view Name, bool& bOutFound) const
{
	uint32 Header[4];
	if (!ReadAddress(GnuHashAddress, Header, sizeof(Header))) return false;
	const uint32 Buckets = Header[0], FirstSymbol = Header[1], MaskWords = Header[2];
	bOutFound = false;
	if (Buckets == 0) return true;
	const uint32 Hash = GnuHashOf(Name);
	const uint64 BucketsAddress = GnuHashAddress + sizeof(Header) + uint64(MaskWords) * sizeof(ElfW(Addr));
	uint32 Symbol = 0;
	if (!ReadAddress(BucketsAddress + (Hash % Buckets) * sizeof(uint32), &Symbol, sizeof(Symbol))) return false;
	if (Symbol < FirstSymbol) return true;
	// Each chain lists the hashes of a bucket's symbols; the last has its lowest bit set.
	const uint64 ChainsAddress = BucketsAddress + uint64(Buckets) * sizeof(uint32);
	for (;; ++Symbol)
	{
		uint32 ChainHash = 0;
		if (!ReadAddress(ChainsAddress + uint64(Symbol - FirstSymbol) * sizeof(uint32), &ChainHash, sizeof(ChainHash))) return false;
		if ((ChainHash | 1) == (Hash | 1) && !IsSymbolNamed(Symbol, Name, bOutFound)) return false;
		if (bOutFound || (ChainHash & 1) || Symbol == ~uint32(0)) return true;
	}
}

bool FModuleLibraryFile::FindInHash(std::string_view Name, bool& bOutFound) const
{
	uint32 Header[2];
	if (!ReadAddress(HashAddress, Header, sizeof(Header))) return false;
	const uint32 Buckets = Header[0], Chains = Header[1];
	bOutFound = false;
	if (Buckets == 0) return true;
	uint32 Symbol = 0;
	if (!ReadAddress(HashAddress + sizeof(Header) + (ElfHashOf(Name) % Buckets) * sizeof(uint32), &Symbol, sizeof(Symbol))) return false;
	// A chain longer than the table has a loop.
	for (uint32 Step = 0; Symbol != STN_UNDEF && Step < Chains; ++Step)
	{
		if (!IsSymbolNamed(Symbol, Name, bOutFound)) return false;
		if (bOutFound) return true;
		if (!ReadAddress(HashAddress + sizeof(Header) + (uint64(Buckets) + Symbol) * sizeof(uint32), &Symbol, sizeof(Symbol))) return false;
	}
	return true;
}

bool FModuleLibraryFile::Defines(std::string_view Name, FString& OutProblem) const
{
	bool bFound = false;
	const bool bRead = GnuHashAddress != 0 ? FindInGnuHash(Name, bFound) : HashAddress != 0 ? FindInHash(Name, bFound) : true;
	if (!bRead) OutProblem = errno ? ReadFailure() : FString("is damaged: its symbol hash table points outside its segments");
	return bRead && bFound;
}
