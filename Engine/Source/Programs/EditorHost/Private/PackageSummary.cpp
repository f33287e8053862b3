/*
 * Counts the reflected types in script packages by walking the registered objects, then turns the
 * counts into lines of text. SummarizeScriptPackages builds one summary for each outermost script
 * package, adds zero counts for modules without one and sorts the result. FormatPackageListing
 * keeps that order within each of its two groups.
 */
#include "PackageSummary.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <algorithm>

namespace
{
	int32 CountDelegateSignatures(const UObject* Outer)
	{
		int32 Count = 0;
		ForEachObjectWithOuter(Outer, [&Count](UObject* Object) {
			if (Cast<UDelegateFunction>(Object)) ++Count;
		});
		return Count;
	}
}

FPackageSummary SummarizePackage(const UPackage* Package)
{
	FPackageSummary Summary;
	Summary.Path = Package->GetName();
	Summary.DelegateSignatures = CountDelegateSignatures(Package);
	ForEachObjectWithOuter(Package, [&Summary](UObject* Object) {
		if (const UClass* Class = Cast<UClass>(Object))
		{
			// The conditional picks the counter itself, so an interface's class raises Interfaces
			// and leaves Classes alone.
			++(Class->HasAnyClassFlags(CLASS_Interface) ? Summary.Interfaces : Summary.Classes);
			// Signatures owned by a class need a walk with that class as the outer; the package's
			// own were counted before this loop.
			Summary.DelegateSignatures += CountDelegateSignatures(Class);
		}
		else if (Cast<UScriptStruct>(Object)) { ++Summary.Structures; }
		else if (Cast<UEnum>(Object)) { ++Summary.Enumerations; }
	});
	return Summary;
}

TArray<FPackageSummary> SummarizeScriptPackages(const TArray<FString>& LoadedModules)
{
	TArray<FPackageSummary> Summaries;
	ForEachObjectOfClass(UPackage::StaticClass(), [&Summaries](UObject* Object) {
		if (!Object->GetOuter() && Object->GetName().StartsWith("/Script/", ESearchCase::CaseSensitive))
		{
			Summaries.Add(SummarizePackage(static_cast<UPackage*>(Object)));
		}
	});
	for (const FString& Module : LoadedModules)
	{
		FPackageSummary Empty;
		Empty.Path = "/Script/" + Module;
		// The comparison is exact, case included. A module listed twice finds the entry added the
		// first time, so it gets one line.
		if (!Summaries.FindByPredicate([&Empty](const FPackageSummary& Each) { return Each.Path.View() == Empty.Path.View(); }))
		{
			Summaries.Add(Empty);
		}
	}
	std::sort(Summaries.begin(), Summaries.end(),
		[](const FPackageSummary& A, const FPackageSummary& B) { return A.Path.View() < B.Path.View(); });
	return Summaries;
}

FString FormatSummaryLine(const FPackageSummary& Summary)
{
	return FString::Printf("%s: %d classes, %d structures, %d enumerations, %d delegate signatures, %d interfaces", *Summary.Path,
		Summary.Classes, Summary.Structures, Summary.Enumerations, Summary.DelegateSignatures, Summary.Interfaces);
}

TArray<FString> FormatPackageListing(const TArray<FPackageSummary>& Summaries, const TArray<FString>& SystemModules)
{
	TArray<FString> System;
	TArray<FString> StandIns;
	for (const FPackageSummary& Summary : Summaries)
	{
		// The package path is rebuilt from the module name, so "Core" matches "/Script/Core" and
		// no longer path.
		const bool bSystem = SystemModules.FindByPredicate(
			[&Summary](const FString& Module) { return Summary.Path.View() == ("/Script/" + Module).View(); });
		(bSystem ? System : StandIns).Add(FormatSummaryLine(Summary));
	}
	TArray<FString> Lines;
	const auto AddGroup = [&Lines](const char* Heading, const TArray<FString>& Group) {
		if (Group.IsEmpty()) return;
		Lines.Add(FString::Printf("%s (%d):", Heading, Group.Num()));
		Lines.Append(Group);
	};
	AddGroup("Velmora editor modules", System);
	AddGroup("Stand-ins for the engine and the game", StandIns);
	return Lines;
}
