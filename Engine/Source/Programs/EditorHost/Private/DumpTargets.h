#pragma once

#include "UObject/Class.h"

class FJsonWriter;

// What `dump` writes for its paths, in their order. A path names a type, or a
// package ("/Script/Pkg") that stands for every type of the package: classes,
// interfaces, structures, enumerations and delegate signatures (class-owned
// ones included), sorted by path; the package path of a loaded module without
// types stands for none.
struct FDumpTargets
{
	TArray<UField*> Types;
	// Paths that name neither a type nor a package.
	TArray<FString> Missing;
	// A single path that names a type: dumped as the object alone.
	bool bSingleType = false;
};

FDumpTargets FindDumpTargets(const TArray<FString>& Paths);

// What answers a path of Missing: "no type at '<Path>': " and why. The module
// or library the path names does not exist (ModuleNames: those built), its
// package is not loaded (left out by --modules when bModulesNamed, else its
// library failed to load), or the package holds no type of that name: then
// the name it holds when one differs from the path's by its prefix.
FString DescribeMissingPath(const FString& Path, const TArray<FString>& ModuleNames, bool bModulesNamed);

// The modules that hold what the paths name, each once, in the order of the
// paths: a path's package ("/Script/<Module>") names its module. Only those of
// ModuleNames (the modules built) count; what the others name is missing, as
// when every module is loaded.
TArray<FString> GetModulesOfPaths(const TArray<FString>& Paths, const TArray<FString>& ModuleNames);

// The types of a package, sorted by path.
TArray<UField*> GetPackageTypes(const UObject* Package);

// One document: the type alone for a single type, else an array of them.
void WriteTypeDumps(FJsonWriter& Writer, const FDumpTargets& Targets);
