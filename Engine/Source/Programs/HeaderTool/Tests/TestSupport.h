#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The Tests folder in the source tree, where the cases and their goldens live.
std::string TestsDir();
std::string CasePath(const std::string& Relative);
// The cases: small modules under Cases/ that each have a golden of their model.
const std::vector<const char*>& CaseModules();
// Names a test over the cases after its module.
inline std::string CaseModuleName(const testing::TestParamInfo<const char*>& Info)
{
	return Info.param;
}

struct FToolResult
{
	int ExitCode = 0;
	std::string Out;
	std::string Err;
};

// Runs the tool in process, as its command line would.
FToolResult RunTool(const std::vector<std::string>& Arguments);

// Manifest lines that make the cases' shared dependency modules (CoreUObject, Engine) dependencies.
std::string SharedDependencyLines();

// A fresh folder, removed with its contents when the object goes.
class FTempDir
{
public:
	FTempDir();
	~FTempDir();
	FTempDir(const FTempDir&) = delete;
	FTempDir& operator=(const FTempDir&) = delete;

	const std::string& Path() const { return Root; }
	// Writes Text to Relative under the folder and returns the file's path.
	std::string Write(const std::string& Relative, const std::string& Text) const;

private:
	std::string Root;
};

// Runs HeaderTool over a module of one header, Name in Module/Public/ with
// Text, and MoreLines of manifest; returns the path of the summary it wrote.
std::string BuildDependency(
	const FTempDir& Temp, const std::string& Module, const std::string& Name, const std::string& Text, const std::string& MoreLines = "");

// What follows "reflected declaration under '#if ...' (line N)" in the error for
// a condition that depends on Macro.
std::string Undecided(const std::string& Macro);
// The same for a macro that an include HeaderTool cannot follow may define ("'#include X' (line 3)"), named by a macro or not.
std::string UndecidedAfter(const std::string& Macro, const std::string& Include, bool bByMacro);

// "line N: expected / actual" for the first line where two texts differ, or empty.
std::string FirstDifference(const std::string& Expected, const std::string& Actual);
