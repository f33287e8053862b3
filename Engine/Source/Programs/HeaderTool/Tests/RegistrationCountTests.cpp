// The counts that a module's generated source gives registration, which sizes
// the registry and the property records' memory from them, against the tables
// that the same source writes: registration makes one record per property row,
// of the row's kind, and one object per type and function table.

#include "FileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace
{
	// The case module's generated source, from its manifest with the paths made
	// absolute and an output folder inside Temp.
	std::string GeneratedSource(const std::string& Module, const FTempDir& Temp)
	{
		const std::optional<std::string> Manifest = ReadFileText(CasePath(Module + "/HeaderTool.manifest"));
		if (!Manifest) return {};
		std::istringstream Lines(*Manifest);
		std::string Text = "out " + Temp.Path() + "/Out\n";
		for (std::string Line; std::getline(Lines, Line);)
		{
			std::istringstream Words(Line);
			std::string Key, Name, Path;
			Words >> Key;
			if (Key == "header") Words >> Path;
			if (Key == "dependency") Words >> Name >> Path;
			Text += Path.empty() ? Line + "\n" : Key + " " + (Name.empty() ? "" : Name + " ") + CasePath(Module + "/" + Path) + "\n";
		}
		const FToolResult Result = RunTool({Temp.Write("HeaderTool.manifest", Text)});
		EXPECT_EQ(Result.ExitCode, 0) << Result.Err;
		return ReadFileText(Temp.Path() + "/Out/FixtureKit.gen.cpp").value_or("");
	}

	// The word that follows each Prefix in Text, counted once, or by the number that
	// follows it after Separator; the sum per word, but for those that sum to 0.
	std::map<std::string, uint32_t> Tally(std::string_view Text, std::string_view Prefix, std::string_view Separator = {})
	{
		std::map<std::string, uint32_t> Counts;
		const auto IsWordChar = [](char Char) { return std::isalnum(static_cast<unsigned char>(Char)) || Char == '_'; };
		for (size_t At = Text.find(Prefix); At != std::string_view::npos; At = Text.find(Prefix, At))
		{
			At += Prefix.size();
			const size_t WordEnd = size_t(std::find_if_not(Text.begin() + At, Text.end(), IsWordChar) - Text.begin());
			uint32_t Count = 1;
			if (!Separator.empty())
			{
				Count = 0;
				if (Text.substr(WordEnd).starts_with(Separator))
					std::from_chars(Text.data() + WordEnd + Separator.size(), Text.data() + Text.size(), Count);
			}
			Counts[std::string(Text.substr(At, WordEnd - At))] += Count;
			At = WordEnd;
		}
		std::erase_if(Counts, [](const auto& Entry) { return Entry.second == 0; });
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

		const std::map<std::string, uint32_t> Rows = Tally(Source, ".Kind = UECodeGen_Private::EPropertyGenFlags::");
		EXPECT_EQ(
			Tally(Section(Source, "FPropertyKindCount PackagePropertyKinds", "};"), "{UECodeGen_Private::EPropertyGenFlags::", ", "), Rows);

		std::map<std::string, uint32_t> Tables = Tally(Source, "static constexpr UECodeGen_Private::F");
		uint32_t NumRows = 0;
		for (const auto& [Kind, Count] : Rows) NumRows += Count;
		std::map<std::string, uint32_t> Expected = {{"Classes", Tables["ClassParams"]}, {"Structs", Tables["StructParams"]},
			{"Enums", Tables["EnumParams"]}, {"Functions", Tables["FunctionParams"]}, {"Properties", NumRows},
			{"PropertyKinds", uint32_t(Rows.size())}};
		std::erase_if(Expected, [](const auto& Entry) { return Entry.second == 0; });
		EXPECT_EQ(Tally(Section(Source, "FPackageRegisterCompiledInInfo PackageInfo", ";"), ".Num", " = "), Expected);

		// Registration checks the counts against the tables listed: every table, once.
		EXPECT_NE(Source.find("PackagePropertyTables, " + std::to_string(Tables["PropertyParams"]) + "u};"), std::string::npos);
		std::map<std::string, uint32_t> Listed = Tally(Section(Source, "FPropertyTableRows PackagePropertyTables", "};"), "\t{");
		EXPECT_EQ(Listed.size(), Tables["PropertyParams"]);
		for (const auto& [Statics, Count] : Listed)
		{
			EXPECT_EQ(Count, 1u) << Statics;
			EXPECT_NE(Section(Source, "struct " + Statics + "\n", "\n};").find("static constexpr UECodeGen_Private::FPropertyParams Properties[]"),
				std::string::npos)
				<< Statics << " lists no table of its own";
		}
	}

	INSTANTIATE_TEST_SUITE_P(Cases, FRegistrationCountTest, testing::ValuesIn(CaseModules()), CaseModuleName);
} // namespace
