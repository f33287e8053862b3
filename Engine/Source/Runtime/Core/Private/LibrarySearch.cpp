#include "LibrarySearch.h"
#include "ModuleLibraryFile.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// The loader reads LD_LIBRARY_PATH once, as the process starts, and ignores it in a set-user-ID program.
	std::string_view EnvironmentLibraryPath()
	{
		static const char* const Value = getauxval(AT_SECURE) ? nullptr : getenv("LD_LIBRARY_PATH");
		return Value ? std::string_view(Value) : std::string_view();
	}

	// A folder of a search path as the loader expands it: $ORIGIN is the folder
	// of the library that searches. False for the other variables, whose values
	// only the loader knows.
	bool ExpandSearchFolder(std::string_view Folder, std::string_view Origin, FString& OutFolder)
	{
		OutFolder.Empty();
		// An empty folder is the working folder.
		if (Folder.empty()) OutFolder = ".";
		while (!Folder.empty())
		{
			const size_t Dollar = Folder.find('$');
			OutFolder += Folder.substr(0, Dollar);
			if (Dollar == std::string_view::npos) break;
			Folder.remove_prefix(Dollar);
			if (Folder.starts_with("$ORIGIN")) Folder.remove_prefix(7);
			else if (Folder.starts_with("${ORIGIN}")) Folder.remove_prefix(9);
			else return false;
			OutFolder += Origin;
		}
		return true;
	}

	struct FSearchFolders
	{
		std::string_view List;
		std::string_view Separators;
		const char* Origin;
	};

	enum class ECandidate
	{
		Missing,
		Found,
		Refused,
	};

	ECandidate ConsiderCandidate(const FString& Candidate, FString& OutProblem)
	{
		switch (ExamineLibraryPath(Candidate, OutProblem))
		{
		case ELibraryPathKind::Missing: return ECandidate::Missing;
		case ELibraryPathKind::File:
			// The loader passes over a file that it may not read.
			return faccessat(AT_FDCWD, *Candidate, R_OK, AT_EACCESS) != 0 && errno == EACCES ? ECandidate::Missing : ECandidate::Found;
		default: return ECandidate::Refused;
		}
	}
}

ELibraryPathKind ExamineLibraryPath(const FString& Path, FString& OutProblem)
{
	struct stat Status;
	if (stat(*Path, &Status) != 0)
	{
		// Nothing there, or a symbolic link to nothing: the loader moves on to the next folder.
		if (errno == ENOENT || errno == ENOTDIR) return ELibraryPathKind::Missing;
		OutProblem =
			errno == ELOOP ? FString("is a loop of symbolic links") : FString::Printf("cannot be examined: %s", std::strerror(errno));
		return ELibraryPathKind::NotALibrary;
	}
	if (S_ISREG(Status.st_mode)) return ELibraryPathKind::File;
	OutProblem = S_ISDIR(Status.st_mode) ? "is a folder, not a library"
		: S_ISFIFO(Status.st_mode)       ? "is a FIFO, not a library"
		: S_ISSOCK(Status.st_mode)       ? "is a socket, not a library"
										 : "is a device, not a library";
	return ELibraryPathKind::NotALibrary;
}

bool IsSameFile(const FString& Path, const char* OtherPath)
{
	struct stat Status, OtherStatus;
	return stat(*Path, &Status) == 0 && stat(OtherPath, &OtherStatus) == 0 && Status.st_dev == OtherStatus.st_dev &&
		Status.st_ino == OtherStatus.st_ino;
}

FLoadedLibraries::FLoadedLibraries()
{
	Paths.reserve(8192);
	Entries.reserve(256);
	dl_iterate_phdr(
		[](dl_phdr_info* Info, size_t, void* This) {
			const std::string_view Path(Info->dlpi_name ? Info->dlpi_name : "");
			if (Path.empty()) return 0;
			FLoadedLibraries& Loaded = *static_cast<FLoadedLibraries*>(This);
			const size_t Slash = Path.rfind('/');
			const uint32 Start = uint32(Loaded.Paths.size());
			Loaded.Paths.append(Path).push_back('\0');
			Loaded.Entries.push_back(
				FEntry{Start, Start + uint32(Slash == std::string_view::npos ? 0 : Slash + 1), Start + uint32(Path.size())});
			return 0;
		},
		this);
}

const char* FLoadedLibraries::Find(std::string_view FileName) const
{
	for (const FEntry& Entry : Entries)
	{
		if (std::string_view(Paths.data() + Entry.NameStart, Entry.End - Entry.NameStart) == FileName)
			return Paths.data() + Entry.PathStart;
	}
	return nullptr;
}

bool LocateNeededLibrary(const FString& Needed, const FString& LibraryPath, const FModuleLibraryFile& Library, FString& OutPath,
	const char*& OutFolderOrigin, FString& OutProblem)
{
	OutPath.Empty();
	// A name with a slash is a path that the loader opens as it stands.
	if (Needed.Contains("/"))
	{
		const ECandidate Kind = ConsiderCandidate(Needed, OutProblem);
		if (Kind != ECandidate::Missing) OutPath = Needed, OutFolderOrigin = "path";
		return Kind != ECandidate::Refused;
	}
	const std::string_view Origin = LibraryPath.View().substr(0, LibraryPath.View().rfind('/'));
	const FSearchFolders RunPath{Library.RunPath.View(), ":", "run path"};
	const FSearchFolders Environment{EnvironmentLibraryPath(), ":;", "LD_LIBRARY_PATH"};
	for (const FSearchFolders& Folders :
		{Library.bRunPathBeforeEnvironment ? RunPath : Environment, Library.bRunPathBeforeEnvironment ? Environment : RunPath})
	{
		for (std::string_view List = Folders.List; !List.empty();)
		{
			const size_t End = List.find_first_of(Folders.Separators);
			FString Folder;
			const bool bKnown = ExpandSearchFolder(List.substr(0, End), Origin, Folder);
			List = End == std::string_view::npos ? std::string_view() : List.substr(End + 1);
			if (!bKnown) continue;
			const FString Candidate = Folder + "/" + Needed;
			const ECandidate Kind = ConsiderCandidate(Candidate, OutProblem);
			// Searching, the loader also passes over a library of another machine; a path it opens as it stands fails.
			if (Kind == ECandidate::Missing || (Kind == ECandidate::Found && FModuleLibraryFile::IsForAnotherMachine(Candidate))) continue;
			OutPath = Candidate;
			OutFolderOrigin = Folders.Origin;
			return Kind == ECandidate::Found;
		}
	}
	return true;
}
