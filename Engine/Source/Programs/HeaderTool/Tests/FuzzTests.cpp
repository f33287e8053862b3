// Mutants of the headers of the case modules and of the stand-in object
// model, made from a fixed seed: whatever
// HeaderTool is given, it either writes its outputs or reports errors located
// at a line and column and writes nothing. Run under the sanitizers, it also
// shows that no mutant makes it crash or touch memory it should not.

#include "FileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

namespace
{
	namespace fs = std::filesystem;

	// Pieces that break what parsing relies on: brackets, literals, comments,
	// conditionals, reflection macros where they do not belong, extreme values.
	const char* const Fragments[] = {
		"(",
		")",
		"{",
		"}",
		"<",
		">",
		",",
		";",
		":",
		"::",
		"=",
		"\"",
		"'",
		"\\\n",
		"\r\n",
		"/*",
		"*/",
		"//",
		"#if 0\n",
		"#endif\n",
		"#else\n",
		"UCLASS()",
		"USTRUCT()",
		"UENUM()",
		"UINTERFACE()",
		"UPROPERTY()",
		"UFUNCTION()",
		"GENERATED_BODY()",
		"UMETA(",
		"meta=(",
		"DECLARE_DYNAMIC_DELEGATE(",
		"namespace N {",
		"template <typename T>",
		"TArray<",
		"TMap<int32, ",
		"0x7fffffffffffffff",
		"-",
		"~",
		"\"\\x",
		"R\"(",
		"class ",
		"struct ",
		"enum class ",
		"virtual ",
		"const ",
		"&",
		"*",
		"\t",
		"\n",
	};

	class FMutator
	{
	public:
		explicit FMutator(uint32_t Seed) : Random(Seed) {}

		std::string Mutate(std::string Text)
		{
			for (uint32_t Count = 1 + Below(3); Count > 0 && !Text.empty(); --Count)
			{
				const size_t At = Below(Text.size());
				switch (Below(6))
				{
				case 0: Text.erase(At, 1 + Below(20)); break;
				case 1: Text.insert(At, Fragments[Below(std::size(Fragments))]); break;
				case 2: Text.insert(LineStart(Text, At), Line(Text, Below(Text.size()))); break;
				case 3: Text.erase(LineStart(Text, At), Line(Text, At).size()); break;
				case 4: Text[At] = char(Below(256)); break;
				case 5: Text.resize(At); break;
				}
			}
			return Text;
		}

	private:
		std::mt19937 Random; // its sequence is fixed by the standard, whatever the library

		uint32_t Below(size_t Bound) { return uint32_t(Random() % Bound); }

		static size_t LineStart(const std::string& Text, size_t At)
		{
			const size_t Newline = At == 0 ? std::string::npos : Text.rfind('\n', At - 1);
			return Newline == std::string::npos ? 0 : Newline + 1;
		}

		static std::string Line(const std::string& Text, size_t At)
		{
			const size_t Start = LineStart(Text, At);
			const size_t End = Text.find('\n', Start);
			return Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start + 1);
		}
	};

	struct FCorpusModule
	{
		std::string Name;
		std::vector<std::string> Lines; // the manifest's lines, paths made absolute
		std::vector<size_t> HeaderLines; // the lines that name a header, the module's or a dependency's
	};

	FCorpusModule ReadCaseModule(const std::string& Name)
	{
		const std::string Folder = CasePath(Name);
		FCorpusModule Module;
		Module.Name = "FixtureKit";
		std::istringstream Manifest(ReadFileText(Folder + "/HeaderTool.manifest").value_or(""));
		for (std::string Line; std::getline(Manifest, Line);)
		{
			const size_t Path = Line.starts_with("header ") ? 7 : Line.starts_with("dependency ") ? Line.find(' ', 11) + 1 : 0;
			if (Path != 0)
			{
				Module.HeaderLines.push_back(Module.Lines.size());
				Line = Line.substr(0, Path) + (fs::path(Folder) / Line.substr(Path)).lexically_normal().string();
			}
			Module.Lines.push_back(Line);
		}
		return Module;
	}

	// The stand-in object model's own module, every public header of it.
	FCorpusModule ReadCoreUObjectModule()
	{
		FCorpusModule Module;
		Module.Name = "CoreUObject";
		Module.Lines = {"module CoreUObject", "api COREUOBJECT_API"};
		std::vector<std::string> Headers;
		for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(TestsDir() + "/../../../Runtime/CoreUObject/Public"))
		{
			if (Entry.path().extension() == ".h") Headers.push_back(Entry.path().lexically_normal().string());
		}
		std::sort(Headers.begin(), Headers.end());
		for (const std::string& Header : Headers)
		{
			Module.HeaderLines.push_back(Module.Lines.size());
			Module.Lines.push_back("header " + Header);
		}
		return Module;
	}

	// Every line an error: "<path>:<line>:<column>: error: <message>", line and column from 1.
	bool AllLocated(const std::string& Errors)
	{
		static const std::regex Located(R"(^.+\.h:[1-9][0-9]*:[1-9][0-9]*: (error|note): .+$)");
		std::istringstream Lines(Errors);
		size_t Count = 0;
		for (std::string Line; std::getline(Lines, Line); ++Count)
		{
			if (!std::regex_match(Line, Located)) return false;
		}
		return Count > 0;
	}

	TEST(HeaderToolFuzzTest, MutantsGiveOutputsOrLocatedErrorsAndNothingElse)
	{
		std::vector<FCorpusModule> Corpus;
		for (const char* const Case : CaseModules()) Corpus.push_back(ReadCaseModule(Case));
		Corpus.push_back(ReadCoreUObjectModule());
		constexpr int MutantsPerModule = 40;
		FMutator Mutator(20261215);
		int Refused = 0;
		for (const FCorpusModule& Module : Corpus)
		{
			ASSERT_GT(Module.HeaderLines.size(), 0u) << Module.Name;
			for (int Index = 0; Index < MutantsPerModule; ++Index)
			{
				FTempDir Temp;
				std::vector<std::string> Lines = Module.Lines;
				std::string& Chosen = Lines[Module.HeaderLines[Index % Module.HeaderLines.size()]];
				const size_t PathStart = Chosen.rfind(' ') + 1;
				const std::string Original = Chosen.substr(PathStart);
				const std::string Mutant = Mutator.Mutate(ReadFileText(Original).value_or(""));
				Chosen = Chosen.substr(0, PathStart) + Temp.Write("Mutant/Public/" + fs::path(Original).filename().string(), Mutant);
				std::string Manifest = "out " + Temp.Path() + "/Out\n";
				for (const std::string& Line : Lines) Manifest += Line + "\n";

				const FToolResult Result = RunTool({Temp.Write("HeaderTool.manifest", Manifest)});
				const std::string Case =
					"mutant " + std::to_string(Index) + " of " + Original + ":\n" + Mutant + "\nerrors:\n" + Result.Err;
				if (Result.ExitCode == 0)
				{
					EXPECT_EQ(Result.Err, "") << Case;
					EXPECT_TRUE(fs::exists(Temp.Path() + "/Out/" + Module.Name + ".gen.cpp")) << Case;
				}
				else
				{
					++Refused;
					ASSERT_EQ(Result.ExitCode, 1) << Case;
					ASSERT_TRUE(AllLocated(Result.Err)) << Case;
					ASSERT_FALSE(fs::exists(Temp.Path() + "/Out")) << Case;
				}
			}
		}
		// Most mutants break something; a run that refuses none has stopped mutating.
		EXPECT_GT(Refused, MutantsPerModule);
	}
} // namespace
