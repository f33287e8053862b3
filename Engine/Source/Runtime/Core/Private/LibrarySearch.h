#pragma once

#include "Containers/UnrealString.h"
#include <string>
#include <vector>

class FModuleLibraryFile;

// What is at a path where a library should be.
enum class ELibraryPathKind
{
	Missing,
	File,
	// Something that is no library: a folder, a FIFO, a loop of symbolic links...
	NotALibrary,
};

// NotALibrary comes with OutProblem saying what follows the path in a report ("is a folder, not a library").
ELibraryPathKind ExamineLibraryPath(const FString& Path, FString& OutProblem);

// The libraries loaded in the process, by file name: the loader takes a
// needed library that has one of these names as loaded (the names of the
// libraries we build are their sonames). Taken before every load, so it keeps
// the paths in one buffer and looks names up by a scan: a process holds a few
// hundred libraries at most.
class FLoadedLibraries
{
public:
	FLoadedLibraries();
	// The path of the first loaded library named FileName, or null.
	const char* Find(std::string_view FileName) const;

private:
	struct FEntry
	{
		uint32 PathStart;
		uint32 NameStart;
		uint32 End;
	};
	// Every path, each ended by a zero.
	std::string Paths;
	std::vector<FEntry> Entries;
};

// Whether the two paths lead to one file, which the loader loads once.
bool IsSameFile(const FString& Path, const char* OtherPath);

// Where the loader takes Needed from, for the library Library at LibraryPath:
// the first of the folders its run path names, with LD_LIBRARY_PATH's before
// or after them as the loader orders them, that holds something of that name
// other than a library of another word size or processor.
// OutPath stays empty when none does: the system's folders are the loader's
// own business. OutFolderOrigin says where the folder came from ("LD_LIBRARY_PATH",
// "run path"). False with OutProblem when what the loader would open there is no library.
bool LocateNeededLibrary(const FString& Needed, const FString& LibraryPath, const FModuleLibraryFile& Library, FString& OutPath,
	const char*& OutFolderOrigin, FString& OutProblem);
