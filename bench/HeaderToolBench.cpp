// HeaderTool throughput over every header of the project, on one processor.
//
//   parse             read, lex and parse each header once, as the first stage does
//   parse+generation  what one build step does for each module, in process: load
//                     (the module's headers and its dependencies' summaries),
//                     resolve, derive, validate and generate the module's code
//                     and its summary, without writing
//   no-change run     the HeaderTool program run over every module's manifest after
//                     a build: it must rewrite nothing
//
// Throughput counts the lines and bytes of the project's headers, each once.
// The benchmark pins itself, and the programs it starts, to one processor, so
// HeaderTool starts no worker thread (WorkerCountFor in ParallelFor.cpp) and
// every figure is one processor's. Parse and parse+generation are timed in the
// processor time of the process: on a shared machine, time on the clock also
// counts the turns of other processes.
//
//   HeaderToolBench [--runs N] [<build>/Intermediate]

#include "BenchFigures.h"
#include "CodeGenerator.h"
#include "Derivation.h"
#include "FileUtils.h"
#include "ModuleLoader.h"
#include "ModuleSummary.h"
#include "Parser.h"
#include "Resolver.h"
#include "Validator.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sched.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
	using FClock = std::chrono::steady_clock;
	namespace fs = std::filesystem;

	double MillisecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
	}

	double ProcessorMilliseconds()
	{
		timespec Time{};
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Time);
		return double(Time.tv_sec) * 1e3 + double(Time.tv_nsec) / 1e6;
	}

	struct FProject
	{
		std::vector<std::string> ManifestPaths;
		std::vector<FManifest> Manifests;
		std::vector<std::string> Headers; // the project's, each once
		std::vector<size_t> HeaderManifests; // per header, the manifest of its module, whose definitions it is read with
		size_t Lines = 0;
		size_t Bytes = 0;
		size_t SummaryBytesRead = 0; // by the module runs together
	};

	size_t CountLines(std::string_view Text)
	{
		return size_t(std::count(Text.begin(), Text.end(), '\n'));
	}

	bool LoadProject(const fs::path& Intermediate, FProject& Project)
	{
		std::error_code Error;
		for (const fs::directory_entry& Entry : fs::directory_iterator(Intermediate, Error))
		{
			const fs::path Manifest = Entry.path() / "HeaderTool.manifest";
			if (fs::exists(Manifest)) Project.ManifestPaths.push_back(Manifest.string());
		}
		std::sort(Project.ManifestPaths.begin(), Project.ManifestPaths.end());
		for (const std::string& Path : Project.ManifestPaths)
		{
			FDiagnostics Diagnostics;
			std::optional<FManifest> Manifest = ReadManifest(Path, Diagnostics);
			if (!Manifest)
			{
				Diagnostics.Print(std::cerr);
				return false;
			}
			Project.Headers.insert(Project.Headers.end(), Manifest->Headers.begin(), Manifest->Headers.end());
			Project.Manifests.push_back(std::move(*Manifest));
		}
		std::sort(Project.Headers.begin(), Project.Headers.end());
		Project.Headers.erase(std::unique(Project.Headers.begin(), Project.Headers.end()), Project.Headers.end());
		std::map<std::string_view, size_t> ManifestOf;
		for (size_t Index = 0; Index < Project.Manifests.size(); ++Index)
		{
			for (const std::string& Header : Project.Manifests[Index].Headers) ManifestOf.emplace(Header, Index);
		}
		for (const std::string& Header : Project.Headers) Project.HeaderManifests.push_back(ManifestOf[Header]);
		std::map<std::string, size_t> LinesOf;
		const auto Read = [&](const std::string& Path) {
			const std::optional<std::string> Text = ReadFileText(Path);
			if (!Text) std::fprintf(stderr, "error: cannot read '%s'\n", Path.c_str());
			else LinesOf[Path] = CountLines(*Text);
			return Text;
		};
		for (const std::string& Header : Project.Headers)
		{
			const std::optional<std::string> Text = Read(Header);
			if (!Text) return false;
			Project.Bytes += Text->size();
			Project.Lines += LinesOf[Header];
		}
		for (const FManifest& Manifest : Project.Manifests)
		{
			for (const std::string& Summary : Manifest.Summaries)
			{
				std::error_code Error;
				Project.SummaryBytesRead += size_t(fs::file_size(Summary, Error));
			}
		}
		if (Project.Manifests.empty()) std::fprintf(stderr, "error: no HeaderTool.manifest under '%s'\n", Intermediate.c_str());
		return !Project.Manifests.empty();
	}

	bool Parse(const FProject& Project)
	{
		std::string Text;
		FLexResult Lexed;
		FDiagnostics Diagnostics;
		std::vector<FConditionMacros> Definitions(Project.Manifests.size());
		for (size_t Index = 0; Index < Project.Manifests.size(); ++Index)
		{
			Definitions[Index].DefineBuildMacros(Project.Manifests[Index].Definitions);
		}
		for (size_t Index = 0; Index < Project.Headers.size(); ++Index)
		{
			const std::string& Path = Project.Headers[Index];
			FHeader Header;
			Header.Path = Path;
			if (!ReadFileText(Path, Text))
			{
				Diagnostics.FileError(Path, "cannot read header");
				break;
			}
			LexHeader(Text, Lexed, {}, nullptr, &Definitions[Project.HeaderManifests[Index]]);
			if (Lexed.Error)
			{
				Diagnostics.Error(Path, 0, Lexed.Error->Location, Lexed.Error->Message);
				break;
			}
			ParseHeader(Header, Lexed, Diagnostics);
		}
		Diagnostics.Print(std::cerr);
		return !Diagnostics.HasErrors();
	}

	// The stages of RunHeaderTool up to validation, which holds the include check.
	void LoadAndValidate(const FManifest& Manifest, FModuleModel& Model, FDiagnostics& Diagnostics)
	{
		LoadModuleModel(Manifest, Model, Diagnostics);
		ResolveModel(Model, Diagnostics);
		DeriveModel(Model, Diagnostics);
		ValidateModel(Model, Diagnostics);
	}

	// The stages of RunHeaderTool, with the output kept in memory.
	bool ParseAndGenerate(const FProject& Project)
	{
		for (const FManifest& Manifest : Project.Manifests)
		{
			FDiagnostics Diagnostics;
			FModuleModel Model;
			LoadAndValidate(Manifest, Model, Diagnostics);
			FOutputSet Output;
			FCodeGenerator().Run(Model, Manifest, Output, Diagnostics);
			Output.Add(Manifest.OutDir + "/" + Model.Module + ".summary", WriteModuleSummary(Model));
			if (Diagnostics.HasErrors())
			{
				Diagnostics.Print(std::cerr);
				return false;
			}
		}
		return true;
	}

	using FModifiedTimes = std::map<std::string, fs::file_time_type>;

	FModifiedTimes OutputTimes(const FProject& Project)
	{
		FModifiedTimes Times;
		std::error_code Error;
		for (const FManifest& Manifest : Project.Manifests)
		{
			for (const fs::directory_entry& Entry : fs::directory_iterator(Manifest.OutDir, Error))
			{
				Times[Entry.path().string()] = Entry.last_write_time(Error);
			}
		}
		return Times;
	}

	bool RunHeaderToolProgram(const std::string& Manifest)
	{
		const char* Arguments[] = {VELMORA_HEADERTOOL, Manifest.c_str(), nullptr};
		pid_t Child = 0;
		if (posix_spawn(&Child, VELMORA_HEADERTOOL, nullptr, nullptr, const_cast<char**>(Arguments), environ) != 0) return false;
		int Status = 0;
		return waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
	}

	bool NoChangeRun(const FProject& Project)
	{
		for (const std::string& Manifest : Project.ManifestPaths)
		{
			if (!RunHeaderToolProgram(Manifest))
			{
				std::fprintf(stderr, "error: '%s %s' failed\n", VELMORA_HEADERTOOL, Manifest.c_str());
				return false;
			}
		}
		return true;
	}

	// Median milliseconds of Runs timed calls, after one that warms caches.
	template <typename FTask>
	std::optional<double> Measure(int Runs, FTask&& Task)
	{
		if (!Task()) return std::nullopt;
		std::vector<double> Times;
		for (int Run = 0; Run < Runs; ++Run)
		{
			const FClock::time_point Start = FClock::now();
			if (!Task()) return std::nullopt;
			Times.push_back(MillisecondsSince(Start));
		}
		return Bench::Median(Times);
	}

	// The same in processor time.
	template <typename FTask>
	std::optional<double> MeasureProcessor(int Runs, FTask&& Task)
	{
		if (!Task()) return std::nullopt;
		std::vector<double> Times;
		for (int Run = 0; Run < Runs; ++Run)
		{
			const double Start = ProcessorMilliseconds();
			if (!Task()) return std::nullopt;
			Times.push_back(ProcessorMilliseconds() - Start);
		}
		return Bench::Median(Times);
	}

	// A module of Count headers, each including the one before it and holding
	// structures of four earlier headers by value: what the include check
	// follows for every use.
	std::string WriteIncludeModule(const fs::path& Folder, size_t Count)
	{
		fs::create_directories(Folder / "Public");
		std::string Manifest = "module Wide\napi WIDE_API\nout " + (Folder / "Out").string() + "\n";
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const std::string Name = "Wide" + std::to_string(Index);
			std::string Text = "#pragma once\n";
			if (Index > 0) Text += "#include \"Wide" + std::to_string(Index - 1) + ".h\"\n";
			Text += "#include \"" + Name + ".generated.h\"\nUSTRUCT()\nstruct F" + Name + "\n{\n\tGENERATED_BODY()\n";
			for (const size_t Used : std::set<size_t>{Index - 1, Index / 2, Index / 3, Index * 2 / 3})
			{
				if (Index > 0 && Used < Index) Text += "\tUPROPERTY()\n\tFWide" + std::to_string(Used) + " Held" + std::to_string(Used) + ";\n";
			}
			Text += "};\n";
			const fs::path Header = Folder / "Public" / (Name + ".h");
			WriteIfChanged(Header.string(), Text);
			Manifest += "header " + Header.string() + "\n";
		}
		const fs::path Path = Folder / "HeaderTool.manifest";
		WriteIfChanged(Path.string(), Manifest);
		return Path.string();
	}

	bool Validates(const FManifest& Manifest)
	{
		FDiagnostics Diagnostics;
		FModuleModel Model;
		LoadAndValidate(Manifest, Model, Diagnostics);
		Diagnostics.Print(std::cerr);
		return !Diagnostics.HasErrors();
	}

	bool PinToOneProcessor()
	{
		cpu_set_t Set;
		CPU_ZERO(&Set);
		CPU_SET(sched_getcpu(), &Set);
		return sched_setaffinity(0, sizeof(Set), &Set) == 0;
	}
}

int main(int ArgC, char** ArgV)
{
	int Runs = 20;
	fs::path Intermediate = VELMORA_INTERMEDIATE;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		if (std::strcmp(ArgV[Index], "--runs") == 0 && Index + 1 < ArgC) Runs = std::atoi(ArgV[++Index]);
		else if (ArgV[Index][0] != '-') Intermediate = ArgV[Index];
		else Runs = 0;
	}
	if (Runs < 1)
	{
		std::fprintf(stderr, "usage: HeaderToolBench [--runs N] [<build>/Intermediate]\n");
		return 2;
	}
	if (!PinToOneProcessor())
	{
		std::fprintf(stderr, "error: cannot pin the benchmark to one processor\n");
		return 1;
	}

	FProject Project;
	if (!LoadProject(Intermediate, Project)) return 1;
	const std::optional<double> ParseMs = MeasureProcessor(Runs, [&] { return Parse(Project); });
	const std::optional<double> GenerateMs = MeasureProcessor(Runs, [&] { return ParseAndGenerate(Project); });
	// A first run brings a stale folder up to date; the timed ones must not write.
	if (!ParseMs || !GenerateMs || !NoChangeRun(Project)) return 1;
	const FModifiedTimes Before = OutputTimes(Project);
	const std::optional<double> NoChangeMs = Measure(Runs, [&] { return NoChangeRun(Project); });
	if (!NoChangeMs) return 1;
	size_t Rewritten = 0;
	for (const auto& [Path, Time] : OutputTimes(Project))
	{
		const auto Found = Before.find(Path);
		Rewritten += Found == Before.end() || Found->second != Time;
	}

	// The include check's growth: a module twice the size should cost about twice as much.
	std::map<size_t, double> IncludeCheckMs;
	const fs::path Scratch = fs::temp_directory_path() / ("HeaderToolBench-" + std::to_string(getpid()));
	for (const size_t Count : {300, 600})
	{
		FDiagnostics Diagnostics;
		const std::optional<FManifest> Manifest = ReadManifest(WriteIncludeModule(Scratch / std::to_string(Count), Count), Diagnostics);
		const std::optional<double> Ms = Manifest ? MeasureProcessor(std::max(Runs / 4, 1), [&] { return Validates(*Manifest); }) : std::nullopt;
		if (!Ms) return 1;
		IncludeCheckMs[Count] = *Ms;
	}
	fs::remove_all(Scratch);

	std::printf("HeaderTool over %zu modules, %zu headers, %zu lines, %zu bytes (and %zu bytes of dependencies' summaries); one processor, "
				"median of %d runs\n",
		Project.Manifests.size(), Project.Headers.size(), Project.Lines, Project.Bytes, Project.SummaryBytesRead, Runs);
	const auto PerSecond = [](size_t Count, double Ms) { return double(Count) / (Ms / 1e3); };
	Bench::PrintFigure("parse", *ParseMs, "ms", 3);
	Bench::PrintFigure("parse lines", PerSecond(Project.Lines, *ParseMs), "lines/s", 0);
	Bench::PrintFigure("parse bytes", PerSecond(Project.Bytes, *ParseMs) / 1e6, "MB/s");
	Bench::PrintFigure("parse+generation", *GenerateMs, "ms", 3);
	Bench::PrintFigure("parse+generation lines", PerSecond(Project.Lines, *GenerateMs), "lines/s", 0);
	Bench::PrintFigure("parse+generation bytes", PerSecond(Project.Bytes, *GenerateMs) / 1e6, "MB/s");
	Bench::PrintFigure("no-change run", *NoChangeMs, "ms", 3);
	Bench::PrintFigure("no-change run per module", *NoChangeMs / double(Project.Manifests.size()), "ms", 3);
	Bench::PrintFigure("no-change run files rewritten", double(Rewritten), "files", 0);
	Bench::PrintFigure("validation of a 300-header module", IncludeCheckMs[300], "ms", 3);
	Bench::PrintFigure("validation of a 600-header module", IncludeCheckMs[600], "ms", 3);
	Bench::PrintFigure("600/300-header validation", IncludeCheckMs[600] / IncludeCheckMs[300], "x");
	return 0;
}
