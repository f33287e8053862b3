#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// The headers of a module library, read with plain file reads before the
// dynamic loader maps it. The loader trusts those headers: a library cut short
// (an interrupted copy, a full disk) crashes the process with SIGBUS instead of
// failing the load, so every table and segment must lie within the file first.
struct FModuleLibraryFile
{
	// The names of the libraries it needs (DT_NEEDED), in file order.
	TArray<FString> NeededLibraries;

	// False, with OutProblem saying what is wrong, unless the file at Path is a
	// shared library of this machine whose headers, segments and sections all
	// lie within the file.
	bool Read(const FString& Path, FString& OutProblem);
};
