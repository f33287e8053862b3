#pragma once

#include "Containers/UnrealString.h"
#include <string>
#include <unordered_map>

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
// libraries we build are their sonames).
class FLoadedLibraries
{
public:
	FLoadedLibraries();
	// The path of the loaded library named FileName, or null.
	const std::string* Find(std::string_view FileName) const;

private:
	std::unordered_map<std::string, std::string> PathByName;
};

// Whether the two paths lead to one file, which the loader loads once.
bool IsSameFile(const FString& Path, const std::string& OtherPath);

// Where the loader takes Needed from, for the library Library at LibraryPath:
// the first of the folders its run path names, with LD_LIBRARY_PATH's before
// or after them as the loader orders them, that holds something of that name.
// OutPath stays empty when none does: the system's folders are the loader's
// own business. OutFolderOrigin says where the folder came from ("LD_LIBRARY_PATH",
// "run path"). False with OutProblem when what the loader would open there is no library.
bool LocateNeededLibrary(const FString& Needed, const FString& LibraryPath, const FModuleLibraryFile& Library, FString& OutPath,
	const char*& OutFolderOrigin, FString& OutProblem);
