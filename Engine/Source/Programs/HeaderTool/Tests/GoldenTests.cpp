// The model of each case module against its reviewed golden dump.
// HEADERTOOL_UPDATE_GOLDENS=1 rewrites the goldens instead; review the diff
// before committing it.

#include "FileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
	class FGoldenModelTest : public testing::TestWithParam<const char*>
	{
	};

	TEST_P(FGoldenModelTest, DumpMatchesGolden)
	{
		const std::string Case = GetParam();
		const FToolResult Result = RunTool({"--dump-model", "-", CasePath(Case + "/HeaderTool.manifest")});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		EXPECT_EQ(Result.Err, "");

		const std::string GoldenPath = TestsDir() + "/Golden/" + Case + ".json";
		if (std::getenv("HEADERTOOL_UPDATE_GOLDENS"))
		{
			ASSERT_TRUE(WriteIfChanged(GoldenPath, Result.Out));
			GTEST_SKIP() << "rewrote " << GoldenPath;
		}
		const std::optional<std::string> Golden = ReadFileText(GoldenPath);
		ASSERT_TRUE(Golden) << "no golden at " << GoldenPath;
		EXPECT_TRUE(*Golden == Result.Out) << Case << " differs from its golden at " << FirstDifference(*Golden, Result.Out);
	}

	INSTANTIATE_TEST_SUITE_P(Cases, FGoldenModelTest, testing::ValuesIn(CaseModules()), CaseModuleName);
} // namespace
