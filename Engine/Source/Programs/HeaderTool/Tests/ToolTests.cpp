#include "FileUtils.h"
#include "ParallelFor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sched.h>

namespace
{
namespace fs = std::filesystem;

TEST(WriteIfChangedTest, WritesOnlyWhenTheTextDiffers)
{
	FTempDir Temp;
	const std::string Path = Temp.Path() + "/Deep/Folder/Out.txt";
	ASSERT_TRUE(WriteIfChanged(Path, "first"));
	EXPECT_EQ(ReadFileText(Path), "first");

	const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
	fs::last_write_time(Path, Old);
	ASSERT_TRUE(WriteIfChanged(Path, "first"));
	EXPECT_EQ(fs::last_write_time(Path), Old);

	ASSERT_TRUE(WriteIfChanged(Path, "second"));
	EXPECT_EQ(ReadFileText(Path), "second");
	EXPECT_NE(fs::last_write_time(Path), Old);
}

TEST(HeaderToolTest, DumpFileMatchesStandardOutputAndIsNotRewritten)
{
	FTempDir Temp;
	const std::string Manifest = FixturePath("Replication/HeaderTool.manifest");
	const std::string DumpPath = Temp.Path() + "/Model.json";
	const FToolResult ToStdout = RunTool({"--dump-model", "-", Manifest});
	ASSERT_EQ(RunTool({"--dump-model", DumpPath, Manifest}).ExitCode, 0);
	EXPECT_EQ(ReadFileText(DumpPath), ToStdout.Out);

	const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
	fs::last_write_time(DumpPath, Old);
	ASSERT_EQ(RunTool({"--dump-model", DumpPath, Manifest}).ExitCode, 0);
	EXPECT_EQ(fs::last_write_time(DumpPath), Old);
}

// Enough headers to spread over worker threads: each class derives from the
// previous header's, so resolution crosses what the workers parsed.
std::string WriteChainModule(const FTempDir& Temp, size_t Count, const std::vector<size_t>& Broken)
{
	std::string Manifest = "module Chain\napi CHAIN_API\nout " + Temp.Path() + "/Intermediate\n";
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const std::string Name = std::to_string(Index);
		const std::string Super = Index == 0 ? "UObject" : "UChain" + std::to_string(Index - 1);
		const bool bBroken = std::find(Broken.begin(), Broken.end(), Index) != Broken.end();
		const std::string Header = "UCLASS()\nclass UChain" + Name + " : public " + Super + "\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\t" +
								   (bBroken ? "FMissing" : "int32") + " Value" + Name + ";\n};\n";
		Manifest += "header " + Temp.Write("Chain/Public/Chain" + Name + ".h", Header) + "\n";
	}
	return Temp.Write("HeaderTool.manifest", Manifest);
}

TEST(HeaderToolTest, ManyHeadersGiveTheSameModelAndErrorsInFileOrder)
{
	FTempDir Temp;
	const std::string Manifest = WriteChainModule(Temp, 40, {});
	const FToolResult First = RunTool({"--dump-model", "-", Manifest});
	ASSERT_EQ(First.ExitCode, 0) << First.Err;
	for (int Run = 0; Run < 3; ++Run)
	{
		EXPECT_EQ(RunTool({"--dump-model", "-", Manifest}).Out, First.Out);
	}
	EXPECT_NE(First.Out.find("\"name\": \"UChain38\""), std::string::npos);
	EXPECT_LT(First.Out.find("Public/Chain3.h"), First.Out.find("Public/Chain30.h"));

	FTempDir BrokenTemp;
	const FToolResult Broken = RunTool({WriteChainModule(BrokenTemp, 40, {37, 3, 21})});
	const std::string Folder = BrokenTemp.Path() + "/Chain/Public/Chain";
	EXPECT_EQ(Broken.Err, Folder + "3.h:6:2: error: unknown type 'FMissing'\n" + Folder +
							  "21.h:6:2: error: unknown type 'FMissing'\n" + Folder +
							  "37.h:6:2: error: unknown type 'FMissing'\n");
}

// A build pinned to one processor gets one worker, however many the machine has.
TEST(WorkerCountTest, FollowsTheProcessorsThisProcessMayUse)
{
	cpu_set_t Saved;
	ASSERT_EQ(sched_getaffinity(0, sizeof(Saved), &Saved), 0);
	cpu_set_t One;
	CPU_ZERO(&One);
	CPU_SET(sched_getcpu(), &One);
	ASSERT_EQ(sched_setaffinity(0, sizeof(One), &One), 0);
	const size_t Pinned = WorkerCountFor(100000);
	ASSERT_EQ(sched_setaffinity(0, sizeof(Saved), &Saved), 0);
	EXPECT_EQ(Pinned, 1u);
	EXPECT_EQ(WorkerCountFor(1), 1u);
}

TEST(HeaderToolTest, RejectsABadCommandLine)
{
	for (const std::vector<std::string>& Arguments :
		 {std::vector<std::string>{}, {"--dump-model", "-"}, {"--verbose", "m"}, {"a", "b"}})
	{
		const FToolResult Result = RunTool(Arguments);
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_TRUE(Result.Err.starts_with("usage: HeaderTool <manifest>"));
	}
}

TEST(HeaderToolTest, ReportsManifestErrors)
{
	FTempDir Temp;
	const std::string Missing = Temp.Path() + "/Missing/Public/Gone.h";
	const std::pair<std::string, std::string> Cases[] = {
		{"module M\n\n# comment\nheadr X.h\n", ":4:1: error: unknown manifest entry 'headr'"},
		{"module M\ndependency Engine\n", ":2:1: error: manifest entry 'dependency' needs a module and a header path"},
		{"module\n", ":1:1: error: manifest entry 'module' needs a value"},
		{"header X.h\n", ": error: manifest names no module"},
	};
	for (const auto& [Text, Message] : Cases)
	{
		const std::string Manifest = Temp.Write("HeaderTool.manifest", Text);
		const FToolResult Result = RunTool({Manifest});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Manifest + Message + "\n");
	}

	const std::string Manifest = Temp.Write("HeaderTool.manifest", "module M\nheader Missing/Public/Gone.h\n");
	const FToolResult Result = RunTool({Manifest});
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_EQ(Result.Err, Missing + ": error: cannot read header: No such file or directory\n");
}
} // namespace
