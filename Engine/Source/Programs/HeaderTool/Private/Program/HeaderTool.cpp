/*
 * Takes one run from its arguments to an exit code: the manifest is read, the model loaded,
 * resolved, derived and validated, and output stages then fill a single FOutputSet. Each phase
 * builds on the model the earlier ones left, with checks between them that end the run on errors.
 * The set is committed only after the stages have run without an error, so a failed check leaves
 * the output uncommitted.
 */
#include "HeaderTool.h"

#include "CodeGenerator.h"
#include "Derivation.h"
#include "ModelDump.h"
#include "ModuleLoader.h"
#include "ModuleSummary.h"
#include "OutputStage.h"
#include "Resolver.h"
#include "Validator.h"

#include <memory>
#include <optional>

namespace
{
	class FModelDumpStage : public IOutputStage
	{
	public:
		explicit FModelDumpStage(std::string InPath) : Path(std::move(InPath)) {}

		void Run(const FModuleModel& Model, const FManifest&, FOutputSet& Output, FDiagnostics&) override
		{
			Output.Add(Path, DumpModel(Model));
		}

	private:
		std::string Path;
	};

	// What dependents of the module read instead of its headers.
	class FSummaryStage : public IOutputStage
	{
	public:
		void Run(const FModuleModel& Model, const FManifest& Manifest, FOutputSet& Output, FDiagnostics&) override
		{
			Output.Add(Manifest.OutDir + "/" + Model.Module + ".summary", WriteModuleSummary(Model));
		}
	};

	struct FCommandLine
	{
		std::string ManifestPath;
		std::optional<std::string> DumpModelPath;
	};

	std::optional<FCommandLine> ParseCommandLine(const std::vector<std::string>& Arguments)
	{
		FCommandLine CommandLine;
		// The option has to come first, followed by the dump's path and the manifest. A lone
		// argument that starts with "--" is refused, so a mistyped option shows the usage and is
		// not opened as a manifest.
		if (Arguments.size() == 3 && Arguments[0] == "--dump-model")
		{
			CommandLine.DumpModelPath = Arguments[1];
			CommandLine.ManifestPath = Arguments[2];
		}
		else if (Arguments.size() == 1 && !Arguments[0].starts_with("--")) { CommandLine.ManifestPath = Arguments[0]; }
		else { return std::nullopt; }
		return CommandLine;
	}

	int Finish(const FDiagnostics& Diagnostics, std::ostream& Err)
	{
		// Printed whatever the result, so messages that are not errors show on a successful run
		// too.
		Diagnostics.Print(Err);
		return Diagnostics.HasErrors() ? 1 : 0;
	}
} // namespace

int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err)
{
	const std::optional<FCommandLine> CommandLine = ParseCommandLine(Arguments);
	if (!CommandLine)
	{
		Err << "usage: HeaderTool <manifest>\n"
			   "       HeaderTool --dump-model <out.json|-> <manifest>\n";
		return 1;
	}

	FDiagnostics Diagnostics;
	const std::optional<FManifest> Manifest = ReadManifest(CommandLine->ManifestPath, Diagnostics);
	if (!Manifest) { return Finish(Diagnostics, Err); }

	FModuleModel Model;
	LoadModuleModel(*Manifest, Model, Diagnostics);
	// Syntax errors leave declarations out; resolving without them would only
	// add errors about the names they declare.
	if (Diagnostics.HasErrors()) { return Finish(Diagnostics, Err); }
	// No check stands between these three, so one run can report the problems of all of them.
	ResolveModel(Model, Diagnostics);
	DeriveModel(Model, Diagnostics);
	ValidateModel(Model, Diagnostics);
	// A model whose code would not compile is refused, dumped or not.
	if (!Diagnostics.HasErrors()) { CheckGeneratedNames(Model, Diagnostics); }
	if (Diagnostics.HasErrors()) { return Finish(Diagnostics, Err); }

	std::vector<std::unique_ptr<IOutputStage>> Stages;
	// A dump replaces the normal stages, so it works with a manifest that has no 'out' folder.
	if (CommandLine->DumpModelPath) { Stages.push_back(std::make_unique<FModelDumpStage>(*CommandLine->DumpModelPath)); }
	else if (Manifest->OutDir.empty())
	{
		Diagnostics.FileError(Manifest->Path, "the manifest names no 'out' folder for generated code");
		return Finish(Diagnostics, Err);
	}
	else
	{
		Stages.push_back(std::make_unique<FCodeGenerator>());
		Stages.push_back(std::make_unique<FSummaryStage>());
	}

	FOutputSet Output;
	for (const std::unique_ptr<IOutputStage>& Stage : Stages) { Stage->Run(Model, *Manifest, Output, Diagnostics); }
	// Commit may add errors of its own, which is why the exit code is worked out after it.
	if (!Diagnostics.HasErrors()) { Output.Commit(Out, Diagnostics); }
	return Finish(Diagnostics, Err);
}
