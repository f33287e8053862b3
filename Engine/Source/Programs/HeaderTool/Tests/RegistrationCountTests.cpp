// The counts that a module's generated source gives registration, which sizes
// the registry and the property records' memory from them, against the tables
// that the same source writes: registration makes one record per property row,
// of the row's kind, and one object per type and function table.

#include "FileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

namespace
{
	// The fixture module's generated source, from its manifest with the paths made
	// absolute and an output folder inside Temp.
	std::string GeneratedSource(const std::string& Module, const FTempDir& Temp)
	{
		const std::optional<std::string> Manifest = ReadFileText(FixturePath(Module + "/HeaderTool.manifest"));
		if (!Manifest) return {};
		std::istringstream Lines(*Manifest);
		std::string Text = "out " + Temp.Path() + "/Out\n";
		for (std::string Line; std::getline(Lines, Line);)
		{
			Text += std::regex_replace(Line, std::regex("^(header|dependency \\w+) "), "$&" + FixturePath(Module) + "/") + "\n";
		}
		const FToolResult Result = RunTool({Temp.Write("HeaderTool.manifest", Text)});
		EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
		return ReadFileText(Temp.Path() + "/Out/FixtureKit.gen.cpp").value_or("");
	}

	// Each capture of Pattern's first group, with the number in its second (1 without one), summed; none that sums to 0.
	std::map<std::string, uint32_t> Tally(const std::string& Text, const std::string& Pattern)
	{
		std::map<std::string, uint32_t> Counts;
		const std::regex Expression(Pattern);
		for (auto It = std::sregex_iterator(Text.begin(), Text.end(), Expression); It != std::sregex_iterator(); ++It)
		{
			Counts[(*It)[1]] += (*It)[2].matched && (*It)[2].length() ? uint32_t(std::stoul((*It)[2])) : 1;
		}
		std::erase_if(Counts, [](const auto& Count) { return Count.second == 0; });
		return Counts;
	}

	// Source from the first Start to the End that follows it; empty without a Start.
	std::string Section(const std::string& Source, const std::string& Start, const std::string& End)
	{
		const size_t First = Source.find(Start);
		if (First == std::string::npos) return {};
		return Source.substr(First, Source.find(End, First) - First);
	}

	class FRegistrationCountTest : public testing::TestWithParam<const char*>
	{
	};

	TEST_P(FRegistrationCountTest, CountsAreThoseOfTheTablesWritten)
	{
		FTempDir Temp;
		const std::string Source = GeneratedSource(GetParam(), Temp);
		ASSERT_NE(Source, "");

		const std::map<std::string, uint32_t> Rows = Tally(Source, R"(\.Kind = EPropertyGenFlags::(\w+)())");
		const std::string Kinds = Section(Source, "FPropertyKindCount PackagePropertyKinds", "};");
		EXPECT_EQ(Tally(Kinds, R"(\{EPropertyGenFlags::(\w+), (\d+)\})"), Rows);

		const std::string Counts = Section(Source, "FPackageRegisterCompiledInInfo PackageInfo", ";");
		ASSERT_NE(Counts, "");
		uint32_t NumRows = 0;
		for (const auto& [Kind, Count] : Rows) NumRows += Count;
		EXPECT_EQ(Tally(Counts, R"(\.Num(Properties|PropertyKinds) = (\d+))"),
			(std::map<std::string, uint32_t>{{"Properties", NumRows}, {"PropertyKinds", uint32_t(Rows.size())}}));
		EXPECT_EQ(Tally(Counts, R"(\.Num(Class|Struct|Enum|Function)e?s = (\d+))"),
			Tally(Source, R"(static constexpr F(Class|Struct|Enum|Function)Params Params = \{())"));
	}

	INSTANTIATE_TEST_SUITE_P(Fixtures, FRegistrationCountTest, testing::ValuesIn(FixtureModules()), FixtureModuleName);
} // namespace
