/*
 * Checks how script packages are counted, collected and printed. Two tests collect the packages
 * that exist in the process, so they look for particular entries instead of comparing the whole
 * list. The last two tests fill summaries by hand and need no registered types, since they check
 * just the split into headed groups.
 */
#include "HostTestTypes.h"
#include "PackageSummary.h"
#include <algorithm>
#include <gtest/gtest.h>

TEST(PackageSummary, CountsEachKindOnce)
{
	// Repeated in the tests that need the types, so that each can run alone or in any order;
	// repeated registration does nothing.
	RegisterHostTestTypes();
	const FPackageSummary Summary = SummarizePackage(FindPackage("/Script/EditorHostTests"));
	// The interface is not also a class; the class-owned signature counts with the package's.
	EXPECT_EQ(FormatSummaryLine(Summary),
		"/Script/EditorHostTests: 1 classes, 3 structures, 2 enumerations, 2 delegate signatures, 1 interfaces");
}

TEST(PackageSummary, ListsScriptPackagesByPath)
{
	RegisterHostTestTypes();
	// Makes sure the transient package exists, so that its absence from the result shows it was
	// filtered out.
	GetTransientPackage();
	// Created in reverse alphabetical order, so a listing in creation order would fail the sort
	// check.
	UPackage* const Empty[] = {CreatePackage("/Script/ZzzEmpty"), CreatePackage("/Script/AaaEmpty")};
	TArray<FString> Paths;
	for (const FPackageSummary& Summary : SummarizeScriptPackages({})) Paths.Add(Summary.Path);
	// The paths are already copied out, so the checks below don't need the packages any more.
	for (UPackage* Package : Empty) Package->ConditionalBeginDestroy();
	EXPECT_TRUE(std::is_sorted(Paths.begin(), Paths.end(), [](const FString& A, const FString& B) { return A.View() < B.View(); }));
	EXPECT_TRUE(Paths.Contains("/Script/AaaEmpty") && Paths.Contains("/Script/ZzzEmpty") && Paths.Contains("/Script/EditorHostTests"));
	EXPECT_FALSE(Paths.Contains("/Engine/Transient"));
}

// A module without reflected types makes no package, yet it loaded: it shows with nothing in it, in its place.
TEST(PackageSummary, ListsALoadedModuleWithoutTypesAsAnEmptyPackage)
{
	RegisterHostTestTypes();
	// Modules are named without the "/Script/" prefix. The first has a package already and must
	// not gain a second line; the other has none and must get a line of zeros.
	const TArray<FPackageSummary> Summaries = SummarizeScriptPackages({"EditorHostTests", "MmmNoTypes"});
	TArray<FString> Lines;
	for (const FPackageSummary& Summary : Summaries) Lines.Add(FormatSummaryLine(Summary));
	EXPECT_TRUE(std::is_sorted(Lines.begin(), Lines.end(), [](const FString& A, const FString& B) { return A.View() < B.View(); }));
	EXPECT_EQ(std::count(Lines.begin(), Lines.end(),
				  FString("/Script/MmmNoTypes: 0 classes, 0 structures, 0 enumerations, 0 delegate signatures, 0 interfaces")),
		1);
	EXPECT_EQ(std::count_if(Lines.begin(), Lines.end(), [](const FString& Line) { return Line.StartsWith("/Script/EditorHostTests:"); }), 1)
		<< "a module with types is its package's line alone";
}

TEST(PackageSummary, ListsTheSystemsPackagesFirstAndTheStandInsApart)
{
	TArray<FPackageSummary> Summaries;
	for (const char* Path : {"/Script/Alpha", "/Script/Beta", "/Script/Engine", "/Script/KilnFlowExtras", "/Script/KilnFlow"})
	{
		FPackageSummary Summary;
		Summary.Path = Path;
		Summary.Classes = 1;
		Summaries.Add(Summary);
	}
	// A package is the system's when its name is a system module's, whole.
	const TArray<FString> Lines = FormatPackageListing(Summaries, {"KilnFlow", "Beta"});
	// Spells the line out instead of calling FormatSummaryLine, so the wording is checked too.
	const auto Line = [](const char* Path) {
		return FString(Path) + ": 1 classes, 0 structures, 0 enumerations, 0 delegate signatures, 0 interfaces";
	};
	EXPECT_EQ(Lines,
		(TArray<FString>{"Velmora editor modules (2):", Line("/Script/Beta"), Line("/Script/KilnFlow"),
			"Stand-ins for the engine and the game (3):", Line("/Script/Alpha"), Line("/Script/Engine"), Line("/Script/KilnFlowExtras")}));
}

TEST(PackageSummary, LeavesOutTheHeadingOfAGroupWithNoPackage)
{
	FPackageSummary Engine;
	Engine.Path = "/Script/Engine";
	EXPECT_EQ(FormatPackageListing({Engine}, {"KilnFlow"}),
		(TArray<FString>{"Stand-ins for the engine and the game (1):", FormatSummaryLine(Engine)}));
	EXPECT_EQ(FormatPackageListing({Engine}, {"Engine"}), (TArray<FString>{"Velmora editor modules (1):", FormatSummaryLine(Engine)}));
	// A module name alone adds no line here; an empty package has to be in the summaries already.
	EXPECT_TRUE(FormatPackageListing({}, {"Engine"}).IsEmpty());
}
