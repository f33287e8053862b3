#pragma once

#include "Manifest.h"
#include "ModuleModel.h"

#include <ostream>
#include <string>
#include <vector>

// Output is held until every stage has run, then written only if no error was
// reported, so a failed run leaves no file behind. Only files whose text
// changed are written, all of them or none; the path "-" means standard output.
class FOutputSet
{
public:
	void Add(std::string Path, std::string Text);
	// The files of Folder whose names end with Suffix are the set's: a commit
	// removes those it did not add, left by a run over headers that are gone.
	void Own(std::string Folder, std::string Suffix);
	bool Commit(std::ostream& StandardOutput, FDiagnostics& Diagnostics) const;

private:
	std::vector<std::pair<std::string, std::string>> Files;
	std::vector<std::pair<std::string, std::string>> Owned; // folder, suffix
	bool RemoveUnowned(FDiagnostics& Diagnostics) const;
};

// A stage that turns the validated model into output: the model dump, or the
// generated code and the module's summary.
class IOutputStage
{
public:
	virtual ~IOutputStage() = default;
	virtual void Run(const FModuleModel& Model, const FManifest& Manifest, FOutputSet& Output, FDiagnostics& Diagnostics) = 0;
};
