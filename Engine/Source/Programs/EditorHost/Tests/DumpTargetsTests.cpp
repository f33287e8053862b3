#include "DumpTargets.h"
#include "HostTestTypes.h"
#include "JsonWriter.h"
#include "Modules/ModuleManager.h"
#include <gtest/gtest.h>

namespace
{
	TArray<FString> PathsOf(const TArray<UField*>& Types)
	{
		TArray<FString> Paths;
		for (const UField* Type : Types) Paths.Add(Type->GetPathName());
		return Paths;
	}

	FString Write(const FDumpTargets& Targets)
	{
		FJsonWriter Writer(false);
		WriteTypeDumps(Writer, Targets);
		return Writer.GetText();
	}
}

TEST(DumpTargets, APackageStandsForEveryTypeItHoldsSortedByPath)
{
	RegisterHostTestTypes();
	const FDumpTargets Targets = FindDumpTargets({"/Script/EditorHostTests"});
	EXPECT_TRUE(Targets.Missing.IsEmpty());
	EXPECT_FALSE(Targets.bSingleType);
	// Class-owned signatures included; functions and class default objects are no types.
	EXPECT_EQ(PathsOf(Targets.Types),
		(TArray<FString>{"/Script/EditorHostTests.EHostColor", "/Script/EditorHostTests.EHostMode",
			"/Script/EditorHostTests.HostChanged__DelegateSignature", "/Script/EditorHostTests.HostDerived",
			"/Script/EditorHostTests.HostInner", "/Script/EditorHostTests.HostTestInterface", "/Script/EditorHostTests.HostTestObject",
			"/Script/EditorHostTests.HostTestObject:HostPinged__DelegateSignature", "/Script/EditorHostTests.HostValues"}));
}

TEST(DumpTargets, PathsKeepTheirOrderAndOnlyASingleTypeIsDumpedAlone)
{
	RegisterHostTestTypes();
	const FDumpTargets Single = FindDumpTargets({"/Script/EditorHostTests.EHostColor"});
	EXPECT_TRUE(Single.bSingleType);
	EXPECT_TRUE(Write(Single).StartsWith(R"({"path":"/Script/EditorHostTests.EHostColor",)", ESearchCase::CaseSensitive)) << *Write(Single);

	const FDumpTargets Several =
		FindDumpTargets({"/Script/EditorHostTests.HostInner", "/Script/EditorHostTests.HostChanged", "/Script/EditorHostTests.HostInner"});
	EXPECT_FALSE(Several.bSingleType);
	EXPECT_EQ(PathsOf(Several.Types),
		(TArray<FString>{"/Script/EditorHostTests.HostInner", "/Script/EditorHostTests.HostChanged__DelegateSignature",
			"/Script/EditorHostTests.HostInner"}));
	const FString Text = Write(Several);
	EXPECT_TRUE(Text.StartsWith(R"([{"path":"/Script/EditorHostTests.HostInner",)", ESearchCase::CaseSensitive)) << *Text;
	EXPECT_NE(Text.Find(R"(},{"path":"/Script/EditorHostTests.HostChanged__DelegateSignature",)"), -1) << *Text;

	const FDumpTargets Missing =
		FindDumpTargets({"/Script/EditorHostTests.HostInner", "/Script/EditorHostTests.Nothing", "/Script/Nowhere"});
	EXPECT_EQ(Missing.Missing, (TArray<FString>{"/Script/EditorHostTests.Nothing", "/Script/Nowhere"}));
}

// Core registers no type, so it has no package; loaded, it is listed, and its package path names no type.
TEST(DumpTargets, ThePackagePathOfALoadedModuleWithoutTypesStandsForNone)
{
	ASSERT_TRUE(FModuleManager::Get().LoadModule("Core"));
	const FDumpTargets Targets = FindDumpTargets({"/Script/Core", "/Script/Core.Nothing"});
	EXPECT_TRUE(Targets.Types.IsEmpty());
	ASSERT_EQ(Targets.Missing.Num(), 1);
	EXPECT_EQ(Targets.Missing[0].View(), "/Script/Core.Nothing");
}

// A path's package names its module; a module not built names nothing, so that
// the path reads "no type" as it did with every module loaded.
TEST(DumpTargets, ThePathsNameTheModulesOfTheirPackagesOnce)
{
	const TArray<FString> Built = {"InputCore", "KilnFlow", "NetCore"};
	EXPECT_EQ(GetModulesOfPaths({"/Script/NetCore.Key", "/script/inputcore.OTHER", "/Script/NETCORE", "/Script/Nowhere.Type",
									"/Engine/Transient", "/Script/KilnFlow.Owner:Inner", "NetCore", "/Script/Net"},
				  Built),
		(TArray<FString>{"NetCore", "InputCore", "KilnFlow"}));
}

// A path that answers nothing says why: no such module or library, a package not
// loaded, or no such type in a loaded package, with the name that the path
// misses by a prefix.
TEST(DumpTargets, AMissingPathSaysWhatIsMissing)
{
	RegisterHostTestTypes();
	ASSERT_TRUE(FModuleManager::Get().LoadModule("Core"));
	const TArray<FString> Built = {"Core", "NetCore"};
	struct FCase
	{
		const char* Path;
		bool bModulesNamed;
		const char* Message;
	};
	const FCase Cases[] = {
		{"/Script/Nowhere.Type", false, "no type at '/Script/Nowhere.Type': no module or library is named 'Nowhere'"},
		{"/Script/Nowhere", false, "no package at '/Script/Nowhere': no module or library is named 'Nowhere'"},
		{"/Script/NetCore.Key", true, "no type at '/Script/NetCore.Key': the package '/Script/NetCore' is not loaded: --modules leaves out NetCore"},
		{"/Script/netcore", false, "no package at '/Script/netcore': the package '/Script/netcore' is not loaded: the library of NetCore failed to load"},
		{"/Script/Core.Nothing", false, "no type at '/Script/Core.Nothing': the module Core registers no types"},
		{"/Script/EditorHostTests.UHostTestObject", false,
			"no type at '/Script/EditorHostTests.UHostTestObject': it holds '/Script/EditorHostTests.HostTestObject': classes and "
			"structures drop their prefix in a path"},
		{"/Script/EditorHostTests.FHostInner", false,
			"no type at '/Script/EditorHostTests.FHostInner': it holds '/Script/EditorHostTests.HostInner': classes and structures drop "
			"their prefix in a path"},
		{"/Script/EditorHostTests.HostColor", false,
			"no type at '/Script/EditorHostTests.HostColor': it holds '/Script/EditorHostTests.EHostColor': enumerations keep their prefix "
			"in a path"},
		{"/Script/EditorHostTests.Nothing", false,
			"no type at '/Script/EditorHostTests.Nothing': the package '/Script/EditorHostTests' holds no type of that name"},
		{"EditorHostTests.HostInner", false,
			"no type at 'EditorHostTests.HostInner': a path names a module's package, /Script/<Module>, or a type in it, "
			"/Script/<Module>.<Type>"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(DescribeMissingPath(Case.Path, Built, Case.bModulesNamed).View(), std::string_view(Case.Message)) << Case.Path;
	}
}

// Every test program's precompiled header declares the printers of the engine's
// strings, so that a failed comparison shows them as text, not as bytes.
TEST(TestPrinters, StringsPrintAsTextWithoutTheTestSupportHeaders)
{
	EXPECT_EQ(::testing::PrintToString(FString("/Script/Nowhere")), R"("/Script/Nowhere")");
	EXPECT_EQ(::testing::PrintToString(TArray<FString>{"A", "B"}), R"({ "A", "B" })");
}
