#include "ModuleLibraryFile.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
	using FElfHeader = ElfW(Ehdr);
	using FProgramHeader = ElfW(Phdr);
	using FSectionHeader = ElfW(Shdr);
	using FDynamicEntry = ElfW(Dyn);

	constexpr unsigned char NativeElfClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
	constexpr unsigned char NativeByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

	class FLibraryReader
	{
	public:
		explicit FLibraryReader(int InFile, uint64 InSize) : File(InFile), Size(InSize) {}

		uint64 GetSize() const { return Size; }

		bool Contains(uint64 Offset, uint64 Length) const { return Offset <= Size && Length <= Size - Offset; }

		// Reads Count records at Offset; false when they do not all lie within the file.
		template <typename T>
		bool ReadTable(uint64 Offset, uint64 Count, std::vector<T>& Out) const
		{
			if (Count > Size / sizeof(T) || !Contains(Offset, Count * sizeof(T))) return false;
			Out.resize(Count);
			return ReadBytes(Offset, Out.data(), Count * sizeof(T));
		}

		// Says where a range lies past the file's end, as the problem to report.
		FString PastTheEnd(const char* What, uint64 Offset, uint64 Length) const
		{
			return FString::Printf("%s (bytes %llu to %llu) lies past the end of the file (%llu bytes): the file is cut short", What,
				(unsigned long long)Offset, (unsigned long long)(Offset + Length), (unsigned long long)Size);
		}

	private:
		bool ReadBytes(uint64 Offset, void* Out, uint64 Length) const
		{
			char* Cursor = static_cast<char*>(Out);
			while (Length > 0)
			{
				const ssize_t Read = pread(File, Cursor, Length, off_t(Offset));
				if (Read <= 0) return false;
				Cursor += Read;
				Offset += uint64(Read);
				Length -= uint64(Read);
			}
			return true;
		}

		int File;
		uint64 Size;
	};

	// The file offset of a loaded address, when a segment maps it from the file.
	bool FileOffsetOfAddress(const std::vector<FProgramHeader>& Segments, uint64 Address, uint64& OutOffset, uint64& OutAvailable)
	{
		for (const FProgramHeader& Segment : Segments)
		{
			if (Segment.p_type == PT_LOAD && Address >= Segment.p_vaddr && Address - Segment.p_vaddr < Segment.p_filesz)
			{
				OutOffset = Segment.p_offset + (Address - Segment.p_vaddr);
				OutAvailable = Segment.p_filesz - (Address - Segment.p_vaddr);
				return true;
			}
		}
		return false;
	}

	bool CheckHeader(const FElfHeader& Header, FString& OutProblem)
	{
		if (Header.e_ident[EI_CLASS] != NativeElfClass || Header.e_ident[EI_DATA] != NativeByteOrder)
		{
			OutProblem = "its word size or byte order is not this machine's";
		}
		else if (Header.e_type != ET_DYN)
		{
			OutProblem = "it is not a shared library";
		}
		else if (Header.e_phnum == 0 || Header.e_phentsize != sizeof(FProgramHeader))
		{
			OutProblem = "its program header table is malformed";
		}
		else if (Header.e_shoff != 0 && Header.e_shentsize != sizeof(FSectionHeader))
		{
			OutProblem = "its section header table is malformed";
		}
		return OutProblem.IsEmpty();
	}

	bool CheckSegments(const FLibraryReader& Reader, const std::vector<FProgramHeader>& Segments, FString& OutProblem)
	{
		for (size_t Index = 0; Index < Segments.size(); ++Index)
		{
			const FProgramHeader& Segment = Segments[Index];
			if (!Reader.Contains(Segment.p_offset, Segment.p_filesz))
			{
				OutProblem = Reader.PastTheEnd(*FString::Printf("segment %zu", Index), Segment.p_offset, Segment.p_filesz);
				return false;
			}
		}
		return true;
	}

	bool CheckSections(const FLibraryReader& Reader, const FElfHeader& Header, FString& OutProblem)
	{
		if (Header.e_shoff == 0) return true;
		std::vector<FSectionHeader> Sections;
		// More sections than the header can count keep their number in the first section's size.
		uint64 Count = Header.e_shnum;
		if (Count == 0)
		{
			if (!Reader.ReadTable(Header.e_shoff, 1, Sections))
			{
				OutProblem = Reader.PastTheEnd("the section header table", Header.e_shoff, sizeof(FSectionHeader));
				return false;
			}
			Count = Sections[0].sh_size;
		}
		if (!Reader.ReadTable(Header.e_shoff, Count, Sections))
		{
			OutProblem = Reader.PastTheEnd("the section header table", Header.e_shoff, Count * sizeof(FSectionHeader));
			return false;
		}
		for (size_t Index = 0; Index < Sections.size(); ++Index)
		{
			const FSectionHeader& Section = Sections[Index];
			if (Section.sh_type != SHT_NOBITS && Section.sh_type != SHT_NULL && !Reader.Contains(Section.sh_offset, Section.sh_size))
			{
				OutProblem = Reader.PastTheEnd(*FString::Printf("section %zu", Index), Section.sh_offset, Section.sh_size);
				return false;
			}
		}
		return true;
	}

	bool ReadNeededLibraries(const FLibraryReader& Reader, const std::vector<FProgramHeader>& Segments, TArray<FString>& OutNeeded, FString& OutProblem)
	{
		for (const FProgramHeader& Segment : Segments)
		{
			if (Segment.p_type != PT_DYNAMIC) continue;
			std::vector<FDynamicEntry> Entries;
			Reader.ReadTable(Segment.p_offset, Segment.p_filesz / sizeof(FDynamicEntry), Entries);
			uint64 StringsAddress = 0, StringsSize = 0;
			std::vector<uint64> NameOffsets;
			for (const FDynamicEntry& Entry : Entries)
			{
				if (Entry.d_tag == DT_NULL) break;
				if (Entry.d_tag == DT_STRTAB) StringsAddress = Entry.d_un.d_ptr;
				if (Entry.d_tag == DT_STRSZ) StringsSize = Entry.d_un.d_val;
				if (Entry.d_tag == DT_NEEDED) NameOffsets.push_back(Entry.d_un.d_val);
			}
			if (NameOffsets.empty()) return true;

			uint64 StringsOffset = 0, Available = 0;
			std::vector<char> Strings;
			if (!FileOffsetOfAddress(Segments, StringsAddress, StringsOffset, Available) || StringsSize > Available ||
				!Reader.ReadTable(StringsOffset, StringsSize, Strings))
			{
				OutProblem = "its dynamic string table lies outside its segments";
				return false;
			}
			for (const uint64 NameOffset : NameOffsets)
			{
				const auto End = NameOffset < Strings.size() ? std::find(Strings.begin() + NameOffset, Strings.end(), '\0') : Strings.end();
				if (End == Strings.end())
				{
					OutProblem = "a library it needs is named outside its dynamic string table";
					return false;
				}
				OutNeeded.Add(FString(std::string_view(Strings.data() + NameOffset, size_t(End - (Strings.begin() + NameOffset)))));
			}
		}
		return true;
	}

	bool ReadLibrary(const FLibraryReader& Reader, TArray<FString>& OutNeeded, FString& OutProblem)
	{
		std::vector<FElfHeader> Header;
		std::vector<char> Magic;
		if (Reader.ReadTable(0, SELFMAG, Magic) && std::memcmp(Magic.data(), ELFMAG, SELFMAG) != 0)
		{
			OutProblem = "it is not an ELF file";
			return false;
		}
		if (!Reader.ReadTable(0, 1, Header))
		{
			OutProblem = FString::Printf("it is %llu bytes long, too short for an ELF header", (unsigned long long)Reader.GetSize());
			return false;
		}
		if (!CheckHeader(Header[0], OutProblem)) return false;

		std::vector<FProgramHeader> Segments;
		if (!Reader.ReadTable(Header[0].e_phoff, Header[0].e_phnum, Segments))
		{
			OutProblem = Reader.PastTheEnd("the program header table", Header[0].e_phoff, uint64(Header[0].e_phnum) * sizeof(FProgramHeader));
			return false;
		}
		return CheckSegments(Reader, Segments, OutProblem) && CheckSections(Reader, Header[0], OutProblem) &&
			ReadNeededLibraries(Reader, Segments, OutNeeded, OutProblem);
	}
}

bool FModuleLibraryFile::Read(const FString& Path, FString& OutProblem)
{
	NeededLibraries.Empty();
	OutProblem.Empty();
	const int File = open(*Path, O_RDONLY | O_CLOEXEC);
	if (File < 0)
	{
		OutProblem = FString::Printf("it cannot be opened: %s", std::strerror(errno));
		return false;
	}
	struct stat Status;
	bool bWhole = false;
	if (fstat(File, &Status) != 0 || !S_ISREG(Status.st_mode))
	{
		OutProblem = "it is not a regular file";
	}
	else
	{
		bWhole = ReadLibrary(FLibraryReader(File, uint64(Status.st_size)), NeededLibraries, OutProblem);
	}
	close(File);
	return bWhole;
}
