#include "DumpTargets.h"
#include "JsonWriter.h"
#include "Misc/PrintableText.h"
#include "Modules/ModuleManager.h"
#include "PackageSummary.h"
#include "SystemModules.h"
#include "UObject/Package.h"
#include <chrono>
#include <cstdio>

namespace
{
	constexpr int ExitSuccess = 0;
	// A module failed to load, or a path to dump names nothing.
	constexpr int ExitFailure = 1;
	constexpr int ExitUsage = 2;

	constexpr const char* Usage = "usage: EditorHost [--modules A,B,...] [dump <path>...]\n"
								  "  Loads the named modules (default: every module library found; with dump,\n"
								  "  the modules of the packages that the paths name, with what they need) and\n"
								  "  prints, per package, the counts of what they registered (the system's modules\n"
								  "  first, then the engine's and the game's stand-ins); with dump, prints\n"
								  "  the type at <path> as JSON instead. Several paths, or a package path such as\n"
								  "  /Script/Pkg (every type of the package), give one array in their order.\n";

	// Names and paths come from the command line and the file system: printed as they are, they could drive the terminal.
	void ReportError(const FString& Message)
	{
		std::string Printable;
		PrintableText::Append(Printable, Message.View(), PrintableText::EBackslash::Escape);
		std::fprintf(stderr, "error: %s\n", Printable.c_str());
	}

	struct FCommandLine
	{
		TArray<FString> Modules;
		bool bAllModules = true;
		bool bDump = false;
		TArray<FString> DumpPaths;
		bool bHelp = false;
	};

	void SplitModuleList(std::string_view List, TArray<FString>& OutModules)
	{
		while (!List.empty())
		{
			const size_t Comma = List.find(',');
			std::string_view Name = List.substr(0, Comma);
			while (!Name.empty() && Name.front() == ' ') Name.remove_prefix(1);
			while (!Name.empty() && Name.back() == ' ') Name.remove_suffix(1);
			if (!Name.empty()) OutModules.Add(FString(Name));
			List = Comma == std::string_view::npos ? std::string_view() : List.substr(Comma + 1);
		}
	}

	bool ParseCommandLine(int ArgC, char** ArgV, FCommandLine& Out, FString& OutError)
	{
		for (int Index = 1; Index < ArgC; ++Index)
		{
			const std::string_view Arg(ArgV[Index]);
			if (Arg == "-h" || Arg == "--help") { Out.bHelp = true; }
			else if (Arg == "--modules" || Arg.starts_with("--modules="))
			{
				if (Arg == "--modules" && ++Index >= ArgC)
				{
					OutError = "--modules needs a comma-separated list of module names";
					return false;
				}
				Out.bAllModules = false;
				const int32 Before = Out.Modules.Num();
				SplitModuleList(Arg == "--modules" ? std::string_view(ArgV[Index]) : Arg.substr(10), Out.Modules);
				// An empty list would load nothing and report success.
				if (Out.Modules.Num() == Before)
				{
					OutError = "--modules names no module; give a comma-separated list of module names";
					return false;
				}
			}
			else if (Arg == "dump" && !Out.bDump) { Out.bDump = true; }
			else if (Out.bDump && !Arg.starts_with("-")) { Out.DumpPaths.Add(FString(Arg)); }
			else
			{
				OutError = FString::Printf("unexpected argument '%s'", ArgV[Index]);
				return false;
			}
		}
		if (Out.bDump && Out.DumpPaths.IsEmpty())
		{
			OutError = "dump needs the path of a type or a package";
			return false;
		}
		return true;
	}

	// The object system makes its own classes on first use; make them all now
	// so that its package reads the same whatever the loaded modules touched.
	void RegisterIntrinsicClasses()
	{
		for (UClass* (*StaticClass)() :
			{&UObject::StaticClass, &UField::StaticClass, &UStruct::StaticClass, &UScriptStruct::StaticClass, &UClass::StaticClass,
				&UFunction::StaticClass, &UDelegateFunction::StaticClass, &UEnum::StaticClass, &UPackage::StaticClass})
		{
			StaticClass();
		}
	}

	// The modules to load: the ones named, else those that the paths to dump
	// name, else every module library found.
	TArray<FString> ChooseModules(const FCommandLine& CommandLine)
	{
		if (!CommandLine.bAllModules) return CommandLine.Modules;
		const TArray<FString> Found = FModuleManager::Get().FindModuleNames();
		return CommandLine.bDump ? GetModulesOfPaths(CommandLine.DumpPaths, Found) : Found;
	}

	// Loads each module once, names comparing without case as module names do,
	// reporting failures on the standard error; returns the modules loaded.
	TArray<FString> LoadModules(const TArray<FString>& Names, bool& bOutAllLoaded)
	{
		TArray<FString> Loaded;
		bOutAllLoaded = true;
		TArray<FString> Tried;
		for (const FString& Name : Names)
		{
			if (Tried.Contains(Name)) continue;
			Tried.Add(Name);
			FString Reason;
			if (FModuleManager::Get().LoadModuleWithFailureReason(FName(Name), Reason)) { Loaded.Add(Name); }
			else
			{
				ReportError(Reason);
				bOutAllLoaded = false;
			}
		}
		return Loaded;
	}
}

int main(int ArgC, char** ArgV)
{
	FCommandLine CommandLine;
	FString Error;
	if (!ParseCommandLine(ArgC, ArgV, CommandLine, Error))
	{
		ReportError(Error);
		std::fputs(Usage, stderr);
		return ExitUsage;
	}
	if (CommandLine.bHelp)
	{
		std::fputs(Usage, stdout);
		return ExitSuccess;
	}

	RegisterIntrinsicClasses();
	const TArray<FString> Modules = ChooseModules(CommandLine);
	const auto Start = std::chrono::steady_clock::now();
	bool bAllLoaded = false;
	const TArray<FString> Loaded = LoadModules(Modules, bAllLoaded);
	const std::chrono::duration<double, std::milli> Elapsed = std::chrono::steady_clock::now() - Start;

	int Status = bAllLoaded ? ExitSuccess : ExitFailure;
	if (CommandLine.bDump)
	{
		const FDumpTargets Targets = FindDumpTargets(CommandLine.DumpPaths);
		if (!Targets.Missing.IsEmpty())
		{
			const TArray<FString> Built = FModuleManager::Get().FindModuleNames();
			for (const FString& Path : Targets.Missing) ReportError(DescribeMissingPath(Path, Built, !CommandLine.bAllModules));
		}
		if (Targets.Missing.IsEmpty())
		{
			FJsonWriter Writer;
			WriteTypeDumps(Writer, Targets);
			std::printf("%s\n", *Writer.GetText());
		}
		else { Status = ExitFailure; }
	}
	// With none of the modules asked for loaded, a listing would show only the object system's own classes.
	else if (!Loaded.IsEmpty() || bAllLoaded)
	{
		for (const FString& Line : FormatPackageListing(SummarizeScriptPackages(Loaded), GetSystemModuleNames()))
			std::printf("%s\n", *Line);
		std::printf("Loaded %d modules in %.1f ms\n", Loaded.Num(), Elapsed.count());
	}
	// Shut the modules down as the editor does on exit.
	FModuleManager::Get().UnloadModules();
	return Status;
}
