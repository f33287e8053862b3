// Loads a module's model from its manifest: its headers parsed, its dependencies' summaries read.
#include "ModuleLoader.h"

#include "FileUtils.h"
#include "ModuleIncludes.h"
#include "ModuleSummary.h"
#include "ParallelFor.h"
#include "Parser.h"

#include <set>

namespace
{
	// Classes that CoreUObject defines by hand: no header declares them, yet
	// headers derive from them and reference them.
	void AddIntrinsics(FModuleModel& Model, FDiagnostics& Diagnostics)
	{
		static constexpr std::pair<const char*, const char*> Classes[] = {
			{"UObject", ""},
			{"UInterface", "UObject"},
			{"UField", "UObject"},
			{"UStruct", "UField"},
			{"UClass", "UStruct"},
			{"UScriptStruct", "UStruct"},
			{"UFunction", "UStruct"},
			{"UEnum", "UField"},
			{"UPackage", "UObject"},
		};
		for (const auto& [Name, Super] : Classes)
		{
			auto Class = std::make_unique<FClassDecl>();
			Class->Name = Name;
			Class->SuperName.Name = Super;
			Class->Module = "CoreUObject";
			Class->bIntrinsic = true;
			Model.Symbols.Register(Class->Name, *Class, Diagnostics);
			Model.Intrinsics.push_back(std::move(Class));
		}
	}

	// "…/Module/Public/Sub/X.h" gives "Public/Sub/X.h" and the include path "Sub/X.h":
	// the last folder of the path that is a module's root.
	void AssignModulePaths(FHeader& Header)
	{
		static constexpr std::string_view Roots[] = {"/Public/", "/Classes/", "/Private/", "/Internal/"};
		const std::string_view Path = Header.Path;
		for (size_t Slash = Path.rfind('/'); Slash != std::string_view::npos;
			 Slash = Slash == 0 ? std::string_view::npos : Path.rfind('/', Slash - 1))
		{
			for (std::string_view Root : Roots)
			{
				if (Path.substr(Slash).starts_with(Root))
				{
					Header.ModuleRelativePath = Path.substr(Slash + 1);
					Header.IncludePath = Path.substr(Slash + Root.size());
					return;
				}
			}
		}
		const size_t Slash = Path.rfind('/');
		Header.ModuleRelativePath = Header.IncludePath = Path.substr(Slash == std::string_view::npos ? 0 : Slash + 1);
	}

	// Reading a header takes some fifty times its size in memory; the largest
	// header of the project is a few tens of KiB, so this bounds a run to a few
	// hundred MiB per header with room to spare.
	constexpr size_t MaxHeaderSize = 4 * 1024 * 1024;

	// Per-thread buffers that keep their storage from one header to the next.
	struct FLexBuffers
	{
		FLexBuffers(const FModuleIncludes& ModuleIncludes, const FConditionMacros& InDefinitions)
			: Files(ModuleIncludes, MaxHeaderSize), Definitions(InDefinitions)
		{
		}
		std::string Text;
		FLexResult Lexed;
		FDiagnostics Diagnostics;
		FModuleFiles Files;
		const FConditionMacros& Definitions; // the build's for the module
	};

	void LoadHeader(FHeader& Header, FLexBuffers& Buffers, const FModuleIncludes& ModuleIncludes)
	{
		std::string Error;
		if (!ReadFileText(Header.Path, Buffers.Text, &Error, MaxHeaderSize))
		{
			Buffers.Diagnostics.FileError(Header.Path, "cannot read header: " + Error);
			return;
		}
		const FConditionMacros* Definitions = &Buffers.Definitions;
		LexHeader(Buffers.Text, Buffers.Lexed, {}, nullptr, Definitions);
		// Most headers have no condition to decide: the files they include are read for one that has.
		const bool bFollowed = Header.bModuleHeader && Buffers.Lexed.bHasConditions && !Buffers.Lexed.Error;
		if (bFollowed) { LexHeader(Buffers.Text, Buffers.Lexed, FModuleIncludes::NormalPath(Header.Path), &Buffers.Files, Definitions); }
		if (Buffers.Lexed.Error)
		{
			Buffers.Diagnostics.Error(Header.Path, Header.Order, Buffers.Lexed.Error->Location, Buffers.Lexed.Error->Message);
			return;
		}
		if (Header.bModuleHeader) { ModuleIncludes.Resolve(Header, Buffers.Lexed.Includes); }
		ParseHeader(Header, Buffers.Lexed, Buffers.Diagnostics);
		// A word a letter away from a reflection macro is the author's when a header it includes defines it.
		if (Header.bModuleHeader && !bFollowed && !Header.MisspeltMacros.empty())
		{
			LexHeader(Buffers.Text, Buffers.Lexed, FModuleIncludes::NormalPath(Header.Path), &Buffers.Files, Definitions);
			Header.DefinedMacros.assign(Buffers.Lexed.DefinedMacros.begin(), Buffers.Lexed.DefinedMacros.end());
			Header.UnreadInclude = Buffers.Lexed.UnreadInclude;
		}
	}

	void AddHeader(FModuleModel& Model, const std::string& Path, const std::string& Module, bool bModuleHeader)
	{
		auto Header = std::make_unique<FHeader>();
		Header->Path = Path;
		Header->Module = Module;
		Header->bModuleHeader = bModuleHeader;
		Header->Order = Model.NewHeaderOrder();
		AssignModulePaths(*Header);
		Model.Headers.push_back(std::move(Header));
	}
} // namespace

void LoadModuleModel(const FManifest& Manifest, FModuleModel& Model, FDiagnostics& Diagnostics)
{
	Model.Module = Manifest.Module;
	Model.Api = Manifest.Api;
	Model.Package = "/Script/" + Manifest.Module;
	Model.Sources = Manifest.Sources;
	Model.BuildMacros = Manifest.Definitions;
	for (const FDependencyHeader& Other : Manifest.Elsewhere) Model.ElsewhereFolders.emplace_back(Other.Module, Other.Path);

	// Each header once: the module's, then those of its dependencies that it does not list itself.
	std::set<std::string_view> Seen;
	for (const std::string& Path : Manifest.Headers)
	{
		if (Seen.insert(Path).second) { AddHeader(Model, Path, Manifest.Module, true); }
	}

	// Summaries come in dependency order and link to what came before them.
	AddIntrinsics(Model, Diagnostics);
	for (const std::string& Path : Manifest.Summaries) { LoadModuleSummary(Path, Model, Diagnostics); }
	for (const FDependencyHeader& Dependency : Manifest.Dependencies)
	{
		if (Seen.insert(Dependency.Path).second) { AddHeader(Model, Dependency.Path, Dependency.Module, false); }
	}

	// Headers are independent until resolution.
	const FModuleIncludes ModuleIncludes(Model);
	FConditionMacros Definitions;
	Definitions.DefineBuildMacros(Model.BuildMacros);
	const size_t WorkerCount = WorkerCountFor(Model.Headers.size());
	std::vector<FLexBuffers> Buffers;
	Buffers.reserve(WorkerCount);
	for (size_t Worker = 0; Worker < WorkerCount; ++Worker) { Buffers.emplace_back(ModuleIncludes, Definitions); }
	ParallelFor(Model.Headers.size(), WorkerCount,
		[&](size_t Index, size_t Worker) { LoadHeader(*Model.Headers[Index], Buffers[Worker], ModuleIncludes); });
	for (const FLexBuffers& Worker : Buffers) { Diagnostics.Append(Worker.Diagnostics); }
}
