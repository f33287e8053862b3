// A module's dependents read its summary instead of its headers: the model they
// build from summaries must be the one they build from the headers.

#include "FileUtils.h"
#include "Manifest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Runs HeaderTool over the cases' shared dependency modules, as the build does, and
	// keeps the summaries it writes.
	class FSharedSummaries
	{
	public:
		FSharedSummaries()
		{
			CoreUObject = Summarize("CoreUObject", {"UObject/NoExportTypes.h", "FieldNotification/NotifyFieldValueChanged.h"}, "");
			Engine = Summarize("Engine",
				{"GameFramework/Actor.h", "Components/ActorComponent.h", "Components/SceneComponent.h", "Engine/StaticMesh.h",
					"Engine/DeveloperSettingsBase.h"},
				"summary " + CoreUObject + "\n");
		}

		std::string Lines() const { return "summary " + CoreUObject + "\nsummary " + Engine + "\n"; }
		const std::string& EngineSummary() const { return Engine; }
		const FTempDir& Folder() const { return Temp; }

	private:
		std::string Summarize(const std::string& Module, const std::vector<std::string>& Headers, const std::string& Summaries)
		{
			std::string Manifest = "module " + Module + "\napi API\nout " + Temp.Path() + "/" + Module + "\n" + Summaries;
			for (const std::string& Header : Headers)
			{
				Manifest += "header " + CasePath("Shared/" + Module + "/Public/" + Header) + "\n";
			}
			const FToolResult Result = RunTool({Temp.Write(Module + "/HeaderTool.manifest", Manifest)});
			EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
			return Temp.Path() + "/" + Module + "/" + Module + ".summary";
		}

		FTempDir Temp;
		std::string CoreUObject;
		std::string Engine;
	};

	const FSharedSummaries& Shared()
	{
		static const auto Summaries = std::make_unique<FSharedSummaries>();
		return *Summaries;
	}

	// The case's manifest with its dependencies' headers replaced by their summaries.
	std::string ManifestWithSummaries(const std::string& Case)
	{
		FDiagnostics Diagnostics;
		const std::optional<FManifest> CaseManifest = ReadManifest(CasePath(Case + "/HeaderTool.manifest"), Diagnostics);
		EXPECT_TRUE(CaseManifest);
		std::string Manifest = "module " + CaseManifest->Module + "\napi " + CaseManifest->Api + "\n";
		for (const std::string& Header : CaseManifest->Headers) { Manifest += "header " + Header + "\n"; }
		return Shared().Folder().Write(Case + ".manifest", Manifest + Shared().Lines());
	}

	class FSummaryModelTest : public testing::TestWithParam<const char*>
	{
	};

	TEST_P(FSummaryModelTest, ModelFromSummariesMatchesGolden)
	{
		const std::string Case = GetParam();
		const FToolResult Result = RunTool({"--dump-model", "-", ManifestWithSummaries(Case)});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		const std::optional<std::string> Golden = ReadFileText(TestsDir() + "/Golden/" + Case + ".json");
		ASSERT_TRUE(Golden);
		EXPECT_TRUE(*Golden == Result.Out) << Case << " differs from its golden at " << FirstDifference(*Golden, Result.Out);
	}

	INSTANTIATE_TEST_SUITE_P(Cases, FSummaryModelTest, testing::ValuesIn(CaseModules()), CaseModuleName);

	TEST(SummaryTest, AnUnusableSummaryIsReportedWithItsPath)
	{
		const std::optional<std::string> Good = ReadFileText(Shared().Folder().Path() + "/CoreUObject/CoreUObject.summary");
		ASSERT_TRUE(Good);
		FTempDir Temp;
		const std::pair<std::string, std::string> Cases[] = {
			{"not a summary", "not a summary of this HeaderTool; build the module it describes again"},
			{Good->substr(0, Good->size() / 2), "cannot use summary: it ends too early"},
			{*Good + "x", "cannot use summary: it has more than its declarations"},
		};
		for (const auto& [Text, Message] : Cases)
		{
			const std::string Summary = Temp.Write("Broken.summary", Text);
			const std::string Manifest = Temp.Write("HeaderTool.manifest", "module M\nsummary " + Summary + "\n");
			const FToolResult Result = RunTool({"--dump-model", "-", Manifest});
			EXPECT_EQ(Result.ExitCode, 1);
			EXPECT_EQ(Result.Err, Summary + ": error: " + Message + "\n");
		}
		const FToolResult Missing = RunTool({"--dump-model", "-", Temp.Write("HeaderTool.manifest", "module M\nsummary Gone.summary\n")});
		EXPECT_EQ(Missing.Err, Temp.Path() + "/Gone.summary: error: cannot read summary\n");
	}
	// A declaration is read from its summary when the module uses it: a fault in it
	// is reported then, with the summary's path, and one in a declaration that the
	// module does not use stays unread.
	TEST(SummaryTest, ADeclarationThatDoesNotReadIsReportedWhenUsed)
	{
		// Without CoreUObject's summary, the scene component's FVector refers to nothing.
		const std::string Engine = Shared().EngineSummary();
		const std::pair<std::string, std::string> Cases[] = {
			{"USceneComponent",
				Engine + ": error: cannot use summary: it refers to 'FVector', which no module it depends on declares as such\n"},
			{"UActorComponent", ""},
		};
		for (const auto& [Super, Err] : Cases)
		{
			FTempDir Temp;
			const std::string Header = Temp.Write("Public/Comp.h",
				"#pragma once\n#include \"Components/" + Super.substr(1) + ".h\"\n#include \"Comp.generated.h\"\nUCLASS()\nclass UComp : public " + Super + "\n{\n\tGENERATED_BODY()\n};\n");
			const std::string Manifest =
				Temp.Write("HeaderTool.manifest", "module M\napi M_API\nsummary " + Engine + "\nheader " + Header + "\n");
			const FToolResult Result = RunTool({"--dump-model", "-", Manifest});
			EXPECT_EQ(Result.ExitCode, Err.empty() ? 0 : 1) << Super;
			EXPECT_EQ(Result.Err, Err) << Super;
		}
	}
} // namespace
