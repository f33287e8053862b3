/*
 * Gives the tests what they share: paths to the case files, a way to run HeaderTool and capture
 * its output, a temporary folder, and expected message texts. RunTool calls the tool inside the
 * test process. BuildDependency builds on it and on FTempDir: it writes a header and a manifest,
 * runs the tool and hands back the path of the summary, which another manifest can then name.
 */
#include "TestSupport.h"

#include "FileUtils.h"
#include "HeaderTool.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

std::string TestsDir()
{
	return HEADERTOOL_TESTS_DIR;
}

std::string CasePath(const std::string& Relative)
{
	return TestsDir() + "/Cases/" + Relative;
}

// Each name is a folder under Cases with its own HeaderTool.manifest, and also names a Golden
// .json file, so a new entry needs both.
const std::vector<const char*>& CaseModules()
{
	static const std::vector<const char*> Modules = {"StructProperties", "EnumForms", "ClassInheritance", "InstancedComponents",
		"InterfacePair", "Delegates", "FunctionParams", "Replication", "FieldNotify"};
	return Modules;
}

FToolResult RunTool(const std::vector<std::string>& Arguments)
{
	std::ostringstream Out;
	std::ostringstream Err;
	FToolResult Result;
	Result.ExitCode = RunHeaderTool(Arguments, Out, Err);
	Result.Out = Out.str();
	Result.Err = Err.str();
	return Result;
}

// Makes one manifest line per header, in the form "dependency Engine" followed by the header's
// path under Cases/Shared.
std::string SharedDependencyLines()
{
	static constexpr std::pair<const char*, const char*> Headers[] = {
		{"CoreUObject", "CoreUObject/Public/UObject/NoExportTypes.h"},
		{"CoreUObject", "CoreUObject/Public/FieldNotification/NotifyFieldValueChanged.h"},
		{"Engine", "Engine/Public/GameFramework/Actor.h"},
		{"Engine", "Engine/Public/Components/ActorComponent.h"},
		{"Engine", "Engine/Public/Components/SceneComponent.h"},
		{"Engine", "Engine/Public/Engine/StaticMesh.h"},
	};
	std::string Lines;
	for (const auto& [Module, Header] : Headers)
	{
		Lines += std::string("dependency ") + Module + " " + CasePath(std::string("Shared/") + Header) + "\n";
	}
	return Lines;
}

FTempDir::FTempDir()
{
	std::string Pattern = (std::filesystem::temp_directory_path() / "HeaderToolTests-XXXXXX").string();
	// mkdtemp replaces the six X characters in place, so Pattern must be writable and holds the
	// real path afterwards.
	if (!mkdtemp(Pattern.data())) { throw std::runtime_error("cannot create a temporary folder"); }
	Root = Pattern;
}

FTempDir::~FTempDir()
{
	// The overload with an error code reports failure without throwing, which matters in a
	// destructor; a folder that cannot be removed is left behind.
	std::error_code Ignored;
	std::filesystem::remove_all(Root, Ignored);
}

std::string FTempDir::Write(const std::string& Relative, const std::string& Text) const
{
	const std::string Path = Root + "/" + Relative;
	if (!WriteIfChanged(Path, Text)) { throw std::runtime_error("cannot write " + Path); }
	return Path;
}

// MoreLines is appended after the header line and must bring its own line ends. A failed run only
// records a test failure, so the path is returned even then.
std::string BuildDependency(
	const FTempDir& Temp, const std::string& Module, const std::string& Name, const std::string& Text, const std::string& MoreLines)
{
	const std::string Header = Temp.Write(Module + "/Public/" + Name, Text);
	const std::string Out = Temp.Path() + "/" + Module + "Out";
	const FToolResult Result =
		RunTool({Temp.Write(Module + ".manifest", "module " + Module + "\napi API\nout " + Out + "\nheader " + Header + "\n" + MoreLines)});
	EXPECT_EQ(Result.Err, "");
	return Out + "/" + Module + ".summary";
}

std::string Undecided(const std::string& Macro)
{
	return ", a condition HeaderTool cannot decide: '" + Macro +
		"' is neither among the module's compile definitions nor defined for certain by the headers HeaderTool reads (it may be a "
		"system header's, or be defined under such a condition); define it for the module (target_compile_definitions PUBLIC) or declare the "
		"declaration outside the condition";
}

std::string UndecidedAfter(const std::string& Macro, const std::string& Include, bool bByMacro)
{
	return ", a condition HeaderTool cannot decide: '" + Macro + "' may be defined or undefined by what " + Include +
		" reads, which HeaderTool cannot follow; " +
		(bByMacro ? "define the include's macro for the module (target_compile_definitions PUBLIC), so that HeaderTool reads that header, or " : "") +
		"declare the declaration outside the condition";
}

std::string FirstDifference(const std::string& Expected, const std::string& Actual)
{
	std::istringstream ExpectedLines(Expected);
	std::istringstream ActualLines(Actual);
	std::string ExpectedLine;
	std::string ActualLine;
	for (int Line = 1;; ++Line)
	{
		// Both texts are read in every round, even after one has ended, so the two stay on the
		// same line number.
		const bool bExpected = static_cast<bool>(std::getline(ExpectedLines, ExpectedLine));
		const bool bActual = static_cast<bool>(std::getline(ActualLines, ActualLine));
		// getline drops the line break, so "a\n" and "a" match line by line and end together; only
		// the comparison of the whole texts tells them apart.
		if (!bExpected && !bActual) { return Expected == Actual ? "" : "the texts differ in their line ends"; }
		if (bExpected != bActual || ExpectedLine != ActualLine)
		{
			return "line " + std::to_string(Line) + ":\n  expected: " + (bExpected ? ExpectedLine : "<end>") +
				"\n  actual:   " + (bActual ? ActualLine : "<end>");
		}
	}
}
