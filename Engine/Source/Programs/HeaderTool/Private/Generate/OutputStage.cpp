#include "OutputStage.h"

#include "FileUtils.h"

void FOutputSet::Add(std::string Path, std::string Text)
{
	Files.emplace_back(std::move(Path), std::move(Text));
}

// Every changed file is staged before any is replaced, so that a failure
// (a directory in a file's place, a full disk) leaves the old outputs as they were.
bool FOutputSet::Commit(std::ostream& StandardOutput, FDiagnostics& Diagnostics) const
{
	std::vector<std::pair<std::string, const std::string*>> Staged; // temporary, final path
	const auto DiscardAll = [&Staged] {
		for (const auto& [Temporary, Path] : Staged) DiscardStagedFile(Temporary);
	};
	for (const auto& [Path, Text] : Files)
	{
		if (Path == "-") { continue; }
		if (std::optional<std::string> Existing = ReadFileText(Path); Existing && *Existing == Text) { continue; }
		std::string Error;
		std::optional<std::string> Temporary = StageFile(Path, Text, Error);
		if (!Temporary)
		{
			Diagnostics.FileError(Path, Error);
			DiscardAll();
			return false;
		}
		Staged.emplace_back(std::move(*Temporary), &Path);
	}
	bool bOk = true;
	for (const auto& [Temporary, Path] : Staged)
	{
		std::string Error;
		if (!CommitStagedFile(Temporary, *Path, Error))
		{
			Diagnostics.FileError(*Path, Error);
			DiscardStagedFile(Temporary);
			bOk = false;
		}
	}
	for (const auto& [Path, Text] : Files)
	{
		if (Path == "-" && bOk) StandardOutput << Text;
	}
	return bOk;
}
