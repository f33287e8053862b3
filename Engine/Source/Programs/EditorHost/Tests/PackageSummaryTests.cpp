#include "HostTestTypes.h"
#include "PackageSummary.h"
#include <algorithm>
#include <gtest/gtest.h>

TEST(PackageSummary, CountsEachKindOnce)
{
	RegisterHostTestTypes();
	const FPackageSummary Summary = SummarizePackage(FindPackage("/Script/EditorHostTests"));
	// The interface is not also a class; the class-owned signature counts with the package's.
	EXPECT_EQ(FormatSummaryLine(Summary), "/Script/EditorHostTests: 1 classes, 3 structures, 2 enumerations, 2 delegate signatures, 1 interfaces");
}

TEST(PackageSummary, ListsScriptPackagesByPath)
{
	RegisterHostTestTypes();
	GetTransientPackage();
	UPackage* const Empty[] = {CreatePackage("/Script/ZzzEmpty"), CreatePackage("/Script/AaaEmpty")};
	TArray<FString> Paths;
	for (const FPackageSummary& Summary : SummarizeScriptPackages()) Paths.Add(Summary.Path);
	for (UPackage* Package : Empty) Package->ConditionalBeginDestroy();
	EXPECT_TRUE(std::is_sorted(Paths.begin(), Paths.end(), [](const FString& A, const FString& B) { return A.View() < B.View(); }));
	EXPECT_TRUE(Paths.Contains("/Script/AaaEmpty") && Paths.Contains("/Script/ZzzEmpty") && Paths.Contains("/Script/EditorHostTests"));
	EXPECT_FALSE(Paths.Contains("/Engine/Transient"));
}
