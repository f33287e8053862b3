// HeaderTool's reading of conditional includes against the compiler's own
// preprocessor (-E -DCPP=1) on generated condition trees: a fixed seed, a fixed
// number of trees, all of them in one source per run of the compiler.

#include "Lexer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace
{
	constexpr uint32_t Seed = 20261216;
	constexpr int TreeCount = 400;

	// Writes trees of conditional groups whose lines are includes, each of a file
	// of its own; conditions over what HeaderTool decides (literals, CPP,
	// defined(CPP)) and, when bUnknown, macros it cannot know (X, Y).
	class FTreeWriter
	{
	public:
		FTreeWriter(uint32_t InSeed, bool bInUnknown) : Random(InSeed), bUnknown(bInUnknown) {}

		std::string Tree(int& NextInclude)
		{
			std::string Text;
			Items(Text, 0, NextInclude);
			return Text;
		}

	private:
		std::mt19937 Random;
		bool bUnknown;

		int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); }

		std::string Name()
		{
			if (bUnknown && Pick(3) == 0) return Pick(2) ? "X" : "Y";
			return "CPP";
		}

		std::string Condition(int Depth)
		{
			switch (Depth > 2 ? Pick(4) : Pick(8))
			{
			case 0: return Pick(2) ? "1" : "0";
			case 1: return Pick(2) ? "true" : "false";
			case 2: return Name();
			case 3: return Pick(2) ? "defined(" + Name() + ")" : "defined " + Name();
			case 4: return "!" + Condition(Depth + 1);
			case 5: return "(" + Condition(Depth + 1) + ")";
			case 6: return Condition(Depth + 1) + " && " + Condition(Depth + 1);
			default: return Condition(Depth + 1) + " || " + Condition(Depth + 1);
			}
		}

		void Items(std::string& Text, int Depth, int& NextInclude)
		{
			for (int Count = 1 + Pick(3); Count > 0; --Count)
			{
				if (Depth >= 3 || Pick(2) == 0)
				{
					Text += "#include \"I" + std::to_string(NextInclude++) + ".h\"\n";
					continue;
				}
				const int Opening = Pick(4);
				Text += Opening == 0 ? "#ifdef " + Name() + "\n" : Opening == 1 ? "#ifndef " + Name() + "\n" : "#if " + Condition(0) + "\n";
				Items(Text, Depth + 1, NextInclude);
				for (int Elif = Pick(3); Elif > 0; --Elif)
				{
					Text += "#elif " + Condition(0) + "\n";
					Items(Text, Depth + 1, NextInclude);
				}
				if (Pick(2))
				{
					Text += "#else\n";
					Items(Text, Depth + 1, NextInclude);
				}
				Text += "#endif\n";
			}
		}
	};

	enum class EReads
	{
		Never,
		Maybe,
		Always
	};

	// What HeaderTool makes of each include of the tree, by its number.
	std::map<int, EReads> HeaderToolReads(const std::string& Tree)
	{
		std::map<int, EReads> Reads;
		const FLexResult Lexed = LexHeader(Tree);
		for (const FIncludeDirective& Include : Lexed.Includes)
		{
			Reads[std::stoi(Include.Path.substr(1))] = Include.Condition.empty() ? EReads::Always : EReads::Maybe;
		}
		return Reads;
	}

	// The includes that the compiler reads of a source, with the given definitions.
	std::set<int> CompilerReads(const FTempDir& Temp, const std::string& Source, const std::string& Defines)
	{
		const std::string Output = Temp.Path() + "/Preprocessed.txt";
		const std::string Command = std::string(HEADERTOOL_CXX_COMPILER) + " -x c++ -E -P -DCPP=1 " + Defines + " " + Source + " > " + Output + " 2>&1";
		EXPECT_EQ(std::system(Command.c_str()), 0) << Command;
		std::ifstream In(Output);
		std::set<int> Read;
		for (std::string Line; std::getline(In, Line);)
		{
			if (Line.starts_with("included_")) Read.insert(std::stoi(Line.substr(9)));
		}
		return Read;
	}

	// Each tree once; for the compiler, each include is a line that says it was read.
	struct FTrees
	{
		std::vector<std::string> Texts;
		std::vector<std::pair<int, int>> Includes; // first and past-the-last number, per tree
		std::string Source;
	};

	FTrees WriteTrees(const FTempDir& Temp, bool bUnknown)
	{
		FTrees Trees;
		FTreeWriter Writer(Seed + (bUnknown ? 1 : 0), bUnknown);
		int Next = 0;
		std::string Source;
		for (int Index = 0; Index < TreeCount; ++Index)
		{
			const int First = Next;
			Trees.Texts.push_back(Writer.Tree(Next));
			Trees.Includes.emplace_back(First, Next);
			std::istringstream Lines(Trees.Texts.back());
			for (std::string Line; std::getline(Lines, Line);)
			{
				Source += Line.starts_with("#include \"I") ? "included_" + Line.substr(11, Line.size() - 14) + "\n" : Line + "\n";
			}
		}
		Trees.Source = Temp.Write(bUnknown ? "Unknown.h" : "Decidable.h", Source);
		return Trees;
	}

	std::string Describe(const std::string& Tree, int Case, int Include)
	{
		return "seed " + std::to_string(Seed) + ", tree " + std::to_string(Case) + ", include I" + std::to_string(Include) + ".h:\n" + Tree;
	}

	// Conditions HeaderTool can decide: it reads exactly the includes the compiler reads.
	TEST(ConditionOracleTest, DecidableConditionsReadWhatTheCompilerReads)
	{
		FTempDir Temp;
		const FTrees Trees = WriteTrees(Temp, false);
		const std::set<int> Read = CompilerReads(Temp, Trees.Source, "");
		int Failures = 0;
		for (int Case = 0; Case < TreeCount && Failures < 5; ++Case)
		{
			const std::map<int, EReads> Reads = HeaderToolReads(Trees.Texts[Case]);
			for (int Include = Trees.Includes[Case].first; Include < Trees.Includes[Case].second; ++Include)
			{
				const auto Found = Reads.find(Include);
				const EReads Expected = Read.contains(Include) ? EReads::Always : EReads::Never;
				const EReads Actual = Found == Reads.end() ? EReads::Never : Found->second;
				if (Actual == Expected) continue;
				++Failures;
				ADD_FAILURE() << "HeaderTool " << (Actual == EReads::Maybe ? "cannot decide" : Actual == EReads::Always ? "reads" : "skips")
							  << " what the compiler " << (Expected == EReads::Always ? "reads" : "skips") << ": "
							  << Describe(Trees.Texts[Case], Case, Include);
			}
		}
	}

	// Conditions over unknown macros: what HeaderTool decides, the compiler does
	// whatever they are (undefined, 0 or 1).
	TEST(ConditionOracleTest, WhatHeaderToolDecidesHoldsForEveryMacroValue)
	{
		FTempDir Temp;
		const FTrees Trees = WriteTrees(Temp, true);
		std::vector<std::set<int>> Reads;
		for (const char* X : {"", "-DX=0", "-DX=1"})
		{
			for (const char* Y : {"", "-DY=0", "-DY=1"}) Reads.push_back(CompilerReads(Temp, Trees.Source, std::string(X) + " " + Y));
		}
		int Failures = 0;
		for (int Case = 0; Case < TreeCount && Failures < 5; ++Case)
		{
			const std::map<int, EReads> Decided = HeaderToolReads(Trees.Texts[Case]);
			for (int Include = Trees.Includes[Case].first; Include < Trees.Includes[Case].second; ++Include)
			{
				const auto Found = Decided.find(Include);
				const EReads Actual = Found == Decided.end() ? EReads::Never : Found->second;
				if (Actual == EReads::Maybe) continue;
				for (const std::set<int>& Read : Reads)
				{
					if (Read.contains(Include) == (Actual == EReads::Always)) continue;
					++Failures;
					ADD_FAILURE() << "HeaderTool " << (Actual == EReads::Always ? "reads" : "skips") << " what the compiler may not: "
								  << Describe(Trees.Texts[Case], Case, Include);
					break;
				}
			}
		}
	}
} // namespace
