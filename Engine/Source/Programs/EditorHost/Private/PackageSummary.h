#pragma once

#include "CoreMinimal.h"

class UPackage;

// How many types of each kind a script package registered. An interface's
// class counts as an interface only; delegate signatures count whether the
// package or one of its classes owns them.
struct FPackageSummary
{
	FString Path;
	int32 Classes = 0;
	int32 Structures = 0;
	int32 Enumerations = 0;
	int32 DelegateSignatures = 0;
	int32 Interfaces = 0;
};

FPackageSummary SummarizePackage(const UPackage* Package);
// Every "/Script/" package in the registry, sorted by path. A loaded module that
// registered no type has no package: it shows as one with nothing in it, so that
// every module loaded is listed.
TArray<FPackageSummary> SummarizeScriptPackages(const TArray<FString>& LoadedModules);
// "/Script/Pkg: 4 classes, 8 structures, 0 enumerations, 0 delegate signatures, 0 interfaces"
FString FormatSummaryLine(const FPackageSummary& Summary);
// The listing's lines: the packages of the system's modules first, then those
// of the engine's and the game's stand-ins, each group under a heading that
// counts it ("Velmora editor modules (62):"); a group with no package is left out.
TArray<FString> FormatPackageListing(const TArray<FPackageSummary>& Summaries, const TArray<FString>& SystemModules);
