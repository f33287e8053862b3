// HeaderTool's reading of conditional includes and include order against the
// compiler's own preprocessor (-E -DCPP=1), on generated condition trees,
// include graphs and headers that define macros for those that include them: a
// fixed seed, a fixed number of cases, each failure naming both.

#include "Lexer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace
{
	constexpr uint32_t Seed = 20261216;
	constexpr int TreeCount = 400;

	// Writes trees of conditional groups whose lines are includes, each of a file
	// of its own; conditions over what HeaderTool decides (numbers in every
	// spelling the compiler takes, CPP, defined(CPP), the preprocessor's
	// operators, macros that the tree itself defines or undefines first) and,
	// when bUnknown, macros it cannot know (X, Y). A tree's macros are named
	// after it, as the compiler reads every tree in one file.
	class FTreeWriter
	{
	public:
		FTreeWriter(uint32_t InSeed, bool bInUnknown) : Random(InSeed), bUnknown(bInUnknown) {}

		std::string Tree(int& NextInclude)
		{
			std::string Text;
			Macros.clear();
			const std::string Prefix = "M" + std::to_string(TreeNumber++) + "_";
			for (int Count = Pick(3); Count > 0; --Count)
			{
				const std::string Macro = Prefix + std::to_string(Macros.size());
				Text += "#define " + Macro + " " + Condition(1, false) + "\n";
				if (Pick(4) == 0) Text += "#undef " + Macro + "\n";
				Macros.push_back(Macro);
			}
			Items(Text, 0, NextInclude);
			return Text;
		}

	private:
		std::mt19937 Random;
		bool bUnknown;
		int TreeNumber = 0;
		std::vector<std::string> Macros; // the current tree's

		int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); }

		std::string Name()
		{
			if (bUnknown && Pick(3) == 0) return Pick(2) ? "X" : "Y";
			if (!Macros.empty() && Pick(2) == 0) return Macros[size_t(Pick(int(Macros.size())))];
			return "CPP";
		}

		std::string Number()
		{
			static constexpr const char* Spellings[] = {"0", "1", "0x0", "0X1", "00", "01", "0u", "1U", "0'0", "0'1", "0b0", "0B1", "1ull",
				"(1-1)", "(2-1)", "-1", "0xFFFFFFFFFFFFFFFF", "(CPP?0:1)", "(CPP ? 1 : 0)"};
			return Spellings[Pick(int(std::size(Spellings)))];
		}

		// A macro's text holds no "defined", whose expansion the compiler reads unportably.
		std::string Condition(int Depth, bool bDefined = true)
		{
			static constexpr const char* Operators[] = {" == ", " != ", " < ", " > ", " <= ", " >= ", " + ", " - ", " * ", " & ", " | ",
				" ^ ", " << 1 + ", " >> 1 + ", " and ", " or ", " bitand ", " bitor ", " xor ", " not_eq "};
			switch (Depth > 2 ? Pick(3) : Pick(13))
			{
			case 0: return Pick(3) ? Number() : Pick(2) ? "true" : "false";
			case 1: return Name();
			case 2: return !bDefined ? Number() : Pick(2) ? "defined(" + Name() + ")" : "defined " + Name();
			case 3: return "!" + Condition(Depth + 1, bDefined);
			case 4: return "(" + Condition(Depth + 1, bDefined) + ")";
			case 5: return Condition(Depth + 1, bDefined) + " && " + Condition(Depth + 1, bDefined);
			case 6: return Condition(Depth + 1, bDefined) + " || " + Condition(Depth + 1, bDefined);
			case 7: return "(" + Condition(Depth + 1, bDefined) + " ? " + Condition(Depth + 1, bDefined) + " : " + Condition(Depth + 1, bDefined) + ")";
			case 8: return Pick(2) ? "~" + Condition(Depth + 1, bDefined) : "not " + Condition(Depth + 1, bDefined);
			// A divisor the compiler never finds zero, which it refuses.
			case 9: return Condition(Depth + 1, bDefined) + (Pick(2) ? " / ((" : " % ((") + Condition(Depth + 1, bDefined) + ") | 1)";
			default:
				return Condition(Depth + 1, bDefined) + Operators[Pick(int(std::size(Operators)))] + Condition(Depth + 1, bDefined);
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

	// What HeaderTool makes of each include of the tree, by its number, with the build's definitions.
	std::map<int, EReads> HeaderToolReads(const std::string& Tree, const FConditionMacros* Definitions = nullptr)
	{
		std::map<int, EReads> Reads;
		FLexResult Lexed;
		LexHeader(Tree, Lexed, {}, nullptr, Definitions);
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

	// Each tree's includes as HeaderTool reads them, with the build's
	// Definitions, against those the compiler read (Read); five failures in all are enough.
	void ExpectReadsAsTheCompiler(
		const FTrees& Trees, const std::set<int>& Read, const FConditionMacros* Definitions, const std::string& With, int& Failures)
	{
		for (int Case = 0; Case < TreeCount && Failures < 5; ++Case)
		{
			const std::map<int, EReads> Reads = HeaderToolReads(Trees.Texts[Case], Definitions);
			for (int Include = Trees.Includes[Case].first; Include < Trees.Includes[Case].second; ++Include)
			{
				const auto Found = Reads.find(Include);
				const EReads Expected = Read.contains(Include) ? EReads::Always : EReads::Never;
				const EReads Actual = Found == Reads.end() ? EReads::Never : Found->second;
				if (Actual == Expected) continue;
				++Failures;
				ADD_FAILURE() << With << "HeaderTool " << (Actual == EReads::Maybe ? "cannot decide" : Actual == EReads::Always ? "reads" : "skips")
							  << " what the compiler " << (Expected == EReads::Always ? "reads" : "skips") << ": "
							  << Describe(Trees.Texts[Case], Case, Include);
			}
		}
	}

	// Conditions HeaderTool can decide: it reads exactly the includes the compiler reads.
	TEST(ConditionOracleTest, DecidableConditionsReadWhatTheCompilerReads)
	{
		FTempDir Temp;
		const FTrees Trees = WriteTrees(Temp, false);
		int Failures = 0;
		ExpectReadsAsTheCompiler(Trees, CompilerReads(Temp, Trees.Source, ""), nullptr, "", Failures);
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

	// With the values the build gives the macros, HeaderTool reads exactly what
	// the compiler reads with the same definitions.
	TEST(ConditionOracleTest, TheBuildsDefinitionsDecideAsTheCompilerDoes)
	{
		FTempDir Temp;
		const FTrees Trees = WriteTrees(Temp, true);
		int Failures = 0;
		for (const char* CommandLine : {"-DX=0 -DY=0", "-DX=0 -DY=1", "-DX=1 -DY=0", "-DX=1 -DY"})
		{
			const std::set<int> Read = CompilerReads(Temp, Trees.Source, CommandLine);
			std::vector<std::string> Definitions;
			std::istringstream Words(CommandLine);
			for (std::string Word; Words >> Word;) Definitions.push_back(Word.substr(2));
			FConditionMacros Macros;
			for (const std::string& Definition : Definitions) Macros.DefineFromCommandLine(Definition);
			ExpectReadsAsTheCompiler(Trees, Read, &Macros, "with '" + std::string(CommandLine) + "', ", Failures);
		}
	}

	// Each operator of the preprocessor over numbers that tell signed from
	// unsigned, small from wide, and the ends of the 64-bit range: the value of
	// every expression agrees with the compiler's.
	TEST(ConditionOracleTest, ArithmeticAsTheCompilerComputesIt)
	{
		static constexpr const char* Numbers[] = {"0", "1", "2", "3", "7", "63", "64", "65", "-1", "-2", "-64", "0u", "1u", "2u", "3U",
			"0xFFFFFFFFFFFFFFFF", "0x7FFFFFFFFFFFFFFF", "(-0x7FFFFFFFFFFFFFFF - 1)", "0x8000000000000000", "-1ll", "5ull"};
		static constexpr const char* Operators[] = {" + ", " - ", " * ", " / ", " % ", " << ", " >> ", " & ", " | ", " ^ ", " < ", " > ",
			" <= ", " >= ", " == ", " != ", " && ", " || "};
		static constexpr const char* Comparisons[] = {" < ", " > ", " <= ", " >= ", " == ", " != "};
		constexpr int Count = 6000;
		std::mt19937 Random(Seed);
		const auto Pick = [&Random](size_t Range) { return size_t(std::uniform_int_distribution<int>(0, int(Range) - 1)(Random)); };
		const auto Operand = [&](const std::string& Operator) {
			const std::string Number = Numbers[Pick(std::size(Numbers))];
			// A divisor the compiler never finds zero, which it refuses.
			return Operator == " / " || Operator == " % " ? "(" + Number + " | 1)" : Number;
		};
		std::vector<std::string> Expressions;
		std::string Source;
		for (int Index = 0; Index < Count; ++Index)
		{
			const std::string Operator = Operators[Pick(std::size(Operators))];
			std::string Expression = "(" + std::string(Numbers[Pick(std::size(Numbers))]) + Operator + Operand(Operator) + ")";
			if (Pick(2)) Expression += Comparisons[Pick(std::size(Comparisons))] + std::string(Numbers[Pick(std::size(Numbers))]);
			Expressions.push_back(Expression);
			Source += "#if " + Expression + "\nincluded_" + std::to_string(Index) + "\n#endif\n";
		}
		FTempDir Temp;
		const std::set<int> Read = CompilerReads(Temp, Temp.Write("Arithmetic.h", Source), "-w");
		int Failures = 0;
		for (int Index = 0; Index < Count && Failures < 5; ++Index)
		{
			const ECondition Expected = Read.contains(Index) ? ECondition::True : ECondition::False;
			if (EvaluateCondition(Expressions[size_t(Index)]) == Expected) continue;
			++Failures;
			ADD_FAILURE() << "'#if " << Expressions[size_t(Index)] << "': the compiler reads it as " << (Expected == ECondition::True ? "true" : "false")
						  << ", HeaderTool does not (seed " << Seed << ", expression " << Index << ")";
		}
	}

	// Headers that include each other (cycles included, behind "#pragma once" or
	// a guard) and define, undefine, push, pop and test three shared macros, which the first
	// header defines and most others include first, each part of them under
	// conditions over those macros; each header's own lines that say
	// it was read are includes of their own for HeaderTool ("#include \"I7.h\"")
	// and text for the compiler ("included_7").
	class FMacroGraphWriter
	{
	public:
		// bInPushPop: with "#pragma push_macro" and "pop_macro" lines among the "#undef" ones.
		FMacroGraphWriter(uint32_t InSeed, bool bInPushPop) : Random(InSeed), bPushPop(bInPushPop) {}

		static constexpr int HeaderCount = 4;

		// Each header's text for HeaderTool, and the numbers of its own lines.
		std::vector<std::string> Graph(std::vector<std::pair<int, int>>& Markers)
		{
			std::vector<std::string> Texts;
			Markers.clear();
			for (int Index = 0; Index < HeaderCount; ++Index)
			{
				const int First = NextMarker;
				const std::string Guard = "H" + std::to_string(Index) + "_GUARD";
				std::string Text = Pick(2) ? "#pragma once\n" : "#ifndef " + Guard + "\n#define " + Guard + "\n";
				// The first header sets the macros up, and most others include it first.
				for (int Macro = 0; Macro < 3 && Index == 0; ++Macro) Text += "#define M" + std::to_string(Macro) + " " + std::to_string(Pick(3)) + "\n";
				if (Index != 0 && Pick(4) != 0) Text += "#include \"H0.h\"\n";
				Items(Text, 0);
				if (!Text.starts_with("#pragma")) Text += "#endif\n";
				Texts.push_back(Text);
				Markers.emplace_back(First, NextMarker);
			}
			return Texts;
		}

	private:
		std::mt19937 Random;
		bool bPushPop;
		int NextMarker = 0;

		int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); }
		std::string Macro() { return "M" + std::to_string(Pick(3)); }

		std::string Condition(int Depth, bool bDefined)
		{
			static constexpr const char* Operators[] = {" == ", " != ", " < ", " + ", " & ", " | "};
			switch (Depth > 1 ? Pick(2) : Pick(6))
			{
			case 0: return std::to_string(Pick(3));
			case 1: return Macro();
			case 2: return bDefined ? "defined(" + Macro() + ")" : "CPP";
			case 3: return "!" + Condition(Depth + 1, bDefined);
			case 4: return "(" + Condition(Depth + 1, bDefined) + (Pick(2) ? " && " : " || ") + Condition(Depth + 1, bDefined) + ")";
			default: return "(" + Condition(Depth + 1, bDefined) + Operators[Pick(int(std::size(Operators)))] + Condition(Depth + 1, bDefined) + ")";
			}
		}

		void Items(std::string& Text, int Depth)
		{
			for (int Count = 2 + Pick(4); Count > 0; --Count)
			{
				switch (Depth >= 2 ? Pick(4) : Pick(5))
				{
				case 0: Text += "#include \"H" + std::to_string(Pick(HeaderCount)) + ".h\"\n"; break;
				case 1: Text += "#define " + Macro() + " " + Condition(1, false) + "\n"; break;
				case 2:
				{
					static constexpr const char* Forms[] = {"#undef %s\n", "#pragma push_macro(\"%s\")\n", "#pragma pop_macro(\"%s\")\n"};
					char Line[64];
					std::snprintf(Line, sizeof(Line), Forms[bPushPop ? Pick(3) : 0], Macro().c_str());
					Text += Line;
					break;
				}
				case 3: Text += "#include \"I" + std::to_string(NextMarker++) + ".h\"\n"; break;
				default:
					Text += (Pick(3) ? "#if " + Condition(0, true) : Pick(2) ? "#ifdef " + Macro() : "#ifndef " + Macro()) + "\n";
					Items(Text, Depth + 1);
					if (Pick(2))
					{
						Text += "#else\n";
						Items(Text, Depth + 1);
					}
					Text += "#endif\n";
				}
			}
		}
	};

	// The graph's headers, as the module's files that HeaderTool follows.
	class FGraphFiles final : public FIncludedFiles
	{
	public:
		explicit FGraphFiles(const std::vector<std::string>& Texts)
		{
			for (size_t Index = 0; Index < Texts.size(); ++Index)
				Files.push_back({"H" + std::to_string(Index) + ".h", Texts[Index], true, WholeHeaderGuard(Texts[Index])});
		}
		const FIncludedFile* Find(std::string_view, const FIncludeDirective& Include) override
		{
			for (const FIncludedFile& File : Files)
				if (File.Path == Include.Path) return &File;
			return nullptr;
		}

	private:
		std::vector<FIncludedFile> Files;
	};

	// Whatever the command line says of the macros (nothing, 0 or 1), the compiler
	// reads each header's line that HeaderTool reads, and skips each it skips.
	// Gives how many of those lines following the includes decided, and how many the headers alone.
	std::pair<int, int> CompareGraphsWithTheCompiler(bool bPushPop)
	{
		constexpr int GraphCount = 30;
		static constexpr const char* CommandLines[] = {"", "-DM0=0 -DM1=0 -DM2=0", "-DM0=1 -DM1=1 -DM2=1", "-DM1=1 -DM2=0"};
		FMacroGraphWriter Writer(Seed, bPushPop);
		FTempDir Temp;
		std::vector<std::vector<std::string>> Graphs;
		std::vector<std::vector<std::pair<int, int>>> Markers(GraphCount);
		std::string Command;
		for (int Case = 0; Case < GraphCount; ++Case)
		{
			Graphs.push_back(Writer.Graph(Markers[size_t(Case)]));
			const std::string Folder = "G" + std::to_string(Case) + "/";
			for (int Index = 0; Index < FMacroGraphWriter::HeaderCount; ++Index)
			{
				std::string Compiled;
				std::istringstream Lines(Graphs.back()[size_t(Index)]);
				for (std::string Line; std::getline(Lines, Line);)
					Compiled += Line.starts_with("#include \"I") ? "included_" + Line.substr(11, Line.size() - 14) + "\n" : Line + "\n";
				const std::string Header = Temp.Write(Folder + "H" + std::to_string(Index) + ".h", Compiled);
				for (size_t Variant = 0; Variant < std::size(CommandLines); ++Variant)
				{
					Command += std::string(HEADERTOOL_CXX_COMPILER) + " -x c++ -E -P -w -DCPP=1 " + CommandLines[Variant] + " " + Header + " > " +
						Temp.Path() + "/" + Folder + "E" + std::to_string(Index) + "_" + std::to_string(Variant) + ".txt 2>&1 & ";
				}
			}
			Command += "wait; ";
		}
		EXPECT_EQ(std::system(Command.c_str()), 0) << Command;

		int Failures = 0, DecidedAlone = 0, DecidedFollowing = 0;
		for (int Case = 0; Case < GraphCount && Failures < 5; ++Case)
		{
			FGraphFiles Files(Graphs[size_t(Case)]);
			for (int Index = 0; Index < FMacroGraphWriter::HeaderCount && Failures < 5; ++Index)
			{
				const std::string& Text = Graphs[size_t(Case)][size_t(Index)];
				FLexResult Lexed;
				LexHeader(Text, Lexed, "H" + std::to_string(Index) + ".h", &Files);
				const FLexResult LexedAlone = LexHeader(Text);
				std::map<int, EReads> Reads;
				for (const FIncludeDirective& Include : Lexed.Includes)
				{
					if (Include.Path.starts_with("I")) Reads[std::stoi(Include.Path.substr(1))] = Include.Condition.empty() ? EReads::Always : EReads::Maybe;
				}
				const auto [First, Last] = Markers[size_t(Case)][size_t(Index)];
				DecidedAlone += Last - First;
				DecidedFollowing += Last - First;
				for (const FIncludeDirective& Include : LexedAlone.Includes) DecidedAlone -= Include.Path.starts_with("I") && !Include.Condition.empty();
				for (const auto& [Marker, Read] : Reads) DecidedFollowing -= Read == EReads::Maybe;
				std::vector<std::set<int>> CompilerRead;
				for (size_t Variant = 0; Variant < std::size(CommandLines); ++Variant)
				{
					std::ifstream In(Temp.Path() + "/G" + std::to_string(Case) + "/E" + std::to_string(Index) + "_" + std::to_string(Variant) + ".txt");
					CompilerRead.emplace_back();
					for (std::string Line; std::getline(In, Line);)
						if (Line.starts_with("included_")) CompilerRead.back().insert(std::stoi(Line.substr(9)));
				}
				for (int Marker = First; Marker < Last; ++Marker)
				{
					const auto Found = Reads.find(Marker);
					const EReads Actual = Found == Reads.end() ? EReads::Never : Found->second;
					if (Actual == EReads::Maybe) continue;
					for (size_t Variant = 0; Variant < std::size(CommandLines); ++Variant)
					{
						if (CompilerRead[Variant].contains(Marker) == (Actual == EReads::Always)) continue;
						++Failures;
						std::string Listing;
						for (int Other = 0; Other < FMacroGraphWriter::HeaderCount; ++Other)
							Listing += "H" + std::to_string(Other) + ".h:\n" + Graphs[size_t(Case)][size_t(Other)];
						ADD_FAILURE() << "HeaderTool " << (Actual == EReads::Always ? "reads" : "skips") << " I" << Marker << ".h in H" << Index
									  << ".h, which the compiler " << (Actual == EReads::Always ? "skips" : "reads") << " with '" << CommandLines[Variant]
									  << "': seed " << Seed << ", graph " << Case << ":\n" << Listing;
						break;
					}
				}
			}
		}
		return {DecidedFollowing, DecidedAlone};
	}

	// Following the includes decides lines that the header alone leaves undecided.
	TEST(ConditionOracleTest, MacrosOfIncludedHeadersDecideAsTheCompilerDoes)
	{
		const auto [DecidedFollowing, DecidedAlone] = CompareGraphsWithTheCompiler(false);
		EXPECT_GT(DecidedFollowing, DecidedAlone * 3 / 2) << "following the includes decided too little to test";
	}

	// A macro pushed and popped is given back what it was when pushed, as the compiler gives it back.
	TEST(ConditionOracleTest, PushedAndPoppedMacrosDecideAsTheCompilerDoes)
	{
		EXPECT_GT(CompareGraphsWithTheCompiler(true).first, 100) << "too little decided to test";
	}

	// A module of a few headers that include each other at random, cycles
	// included, each declaring a structure after its includes and holding others'
	// by value, one use a line.
	struct FIncludeGraph
	{
		std::vector<std::string> Texts;
		std::vector<std::vector<int>> Uses; // per header, the headers whose structures it holds
	};

	FIncludeGraph MakeIncludeGraph(std::mt19937& Random, int Count)
	{
		const auto Pick = [&Random](int Range) { return std::uniform_int_distribution<int>(0, Range - 1)(Random); };
		FIncludeGraph Graph;
		Graph.Uses.resize(size_t(Count));
		for (int Index = 0; Index < Count; ++Index)
		{
			std::string Text = "#pragma once\n";
			for (int Include = Pick(4); Include > 0; --Include)
			{
				const int Other = Pick(Count);
				if (Other != Index) Text += "#include \"H" + std::to_string(Other) + ".h\"\n";
			}
			Text += "#include \"H" + std::to_string(Index) + ".generated.h\"\nUSTRUCT()\nstruct FH" + std::to_string(Index) + "\n{\n\tGENERATED_BODY()\n";
			std::set<int> Held;
			for (int Use = Pick(3); Use > 0; --Use)
			{
				const int Other = Pick(Count);
				if (Other != Index) Held.insert(Other);
			}
			for (const int Other : Held)
			{
				Text += "\tUPROPERTY()\n\tFH" + std::to_string(Other) + " Held_" + std::to_string(Other) + "_in_" + std::to_string(Index) + ";\n";
				Graph.Uses[size_t(Index)].push_back(Other);
			}
			Graph.Texts.push_back(Text + "};\n");
		}
		return Graph;
	}

	// The uses that the compiler meets before the structure they hold, reading
	// one header of the module first, for each header: one compiler a header, at once.
	std::set<std::pair<int, int>> FailingUses(const std::string& Folder, int Count)
	{
		std::string Command;
		for (int Entry = 0; Entry < Count; ++Entry)
		{
			Command += std::string(HEADERTOOL_CXX_COMPILER) + " -x c++ -E -P -DCPP=1 " + Folder + "/H" + std::to_string(Entry) + ".h > " +
				Folder + "/Entry" + std::to_string(Entry) + ".txt 2>&1 & ";
		}
		Command += "wait";
		EXPECT_EQ(std::system(Command.c_str()), 0) << Command;
		std::set<std::pair<int, int>> Failing;
		for (int Entry = 0; Entry < Count; ++Entry)
		{
			std::ifstream In(Folder + "/Entry" + std::to_string(Entry) + ".txt");
			std::set<int> Declared;
			for (std::string Line; std::getline(In, Line);)
			{
				int Holder = 0, Held = 0;
				if (std::sscanf(Line.c_str(), "struct FH%d", &Held) == 1) Declared.insert(Held);
				else if (std::sscanf(Line.c_str(), " FH%*d Held_%d_in_%d;", &Held, &Holder) == 2 && !Declared.contains(Held))
					Failing.emplace(Holder, Held);
			}
		}
		return Failing;
	}

	// A use HeaderTool refuses is one that the compiler meets before its
	// structure when it reads some header of the module first, and no other.
	TEST(ConditionOracleTest, IncludeOrderIsRefusedWhereTheCompilerFails)
	{
		constexpr int GraphCount = 40;
		constexpr int HeaderCount = 5;
		std::mt19937 Random(Seed);
		int Failures = 0;
		for (int Case = 0; Case < GraphCount && Failures < 5; ++Case)
		{
			const FIncludeGraph Graph = MakeIncludeGraph(Random, HeaderCount);
			FTempDir Temp;
			std::string Manifest = "module Graph\napi GRAPH_API\nout " + Temp.Path() + "/Out\n";
			std::string Listing;
			for (int Index = 0; Index < HeaderCount; ++Index)
			{
				Manifest += "header " + Temp.Write("Public/H" + std::to_string(Index) + ".h", Graph.Texts[size_t(Index)]) + "\n";
				Temp.Write("Public/H" + std::to_string(Index) + ".generated.h", "");
				Listing += "H" + std::to_string(Index) + ".h:\n" + Graph.Texts[size_t(Index)];
			}
			const std::set<std::pair<int, int>> CompilerFails = FailingUses(Temp.Path() + "/Public", HeaderCount);
			for (int Index = 0; Index < HeaderCount; ++Index)
			{
				std::filesystem::remove(Temp.Path() + "/Public/H" + std::to_string(Index) + ".generated.h");
				std::filesystem::remove(Temp.Path() + "/Public/Entry" + std::to_string(Index) + ".txt");
			}
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("HeaderTool.manifest", Manifest)});
			std::set<std::pair<int, int>> Refused;
			std::istringstream Errors(Result.Err);
			for (std::string Line; std::getline(Errors, Line);)
			{
				int Holder = 0, Held = 0;
				const size_t Name = Line.rfind("/H", Line.find(".h:"));
				if (Name != std::string::npos && std::sscanf(Line.c_str() + Name, "/H%d.h:%*d:%*d: error: 'FH%d'", &Holder, &Held) == 2)
					Refused.emplace(Holder, Held);
				else ADD_FAILURE() << "an error of another kind: " << Line;
			}
			if (Refused == CompilerFails) continue;
			++Failures;
			std::string Differences;
			for (const auto& [Holder, Held] : CompilerFails)
				if (!Refused.contains({Holder, Held})) Differences += "passed, the compiler fails: FH" + std::to_string(Held) + " in H" + std::to_string(Holder) + ".h\n";
			for (const auto& [Holder, Held] : Refused)
				if (!CompilerFails.contains({Holder, Held})) Differences += "refused, the compiler takes: FH" + std::to_string(Held) + " in H" + std::to_string(Holder) + ".h\n";
			ADD_FAILURE() << "seed " << Seed << ", graph " << Case << ":\n" << Differences << Listing;
		}
	}
} // namespace
