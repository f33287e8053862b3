/*
 * Collects output texts by path and writes them in one Commit. That runs in a fixed order: stage
 * the changed files, move them into place, remove leftovers in the owned folders, then print to
 * standard output. Each later step depends on the earlier ones having succeeded.
 */
#include "OutputStage.h"

#include "FileUtils.h"

#include <filesystem>
#include <unordered_set>

void FOutputSet::Add(std::string Path, std::string Text)
{
	Files.emplace_back(std::move(Path), std::move(Text));
}

void FOutputSet::Own(std::string Folder, std::string Suffix)
{
	Owned.emplace_back(std::move(Folder), std::move(Suffix));
}

bool FOutputSet::RemoveUnowned(FDiagnostics& Diagnostics) const
{
	namespace fs = std::filesystem;
	std::unordered_set<std::string> Added;
	// Both sides are normalized before comparing, so "Out/./A.cpp" and "Out/A.cpp" count as the
	// same file.
	for (const auto& [Path, Text] : Files) Added.insert(fs::path(Path).lexically_normal().string());
	bool bOk = true;
	for (const auto& [Folder, Suffix] : Owned)
	{
		std::error_code Error;
		// A folder that cannot be opened, such as one that does not exist, ends the loop without a
		// diagnostic.
		for (fs::directory_iterator Entry(Folder, Error), End; !Error && Entry != End; Entry.increment(Error))
		{
			const std::string Path = Entry->path().lexically_normal().string();
			if (!Path.ends_with(Suffix) || Added.contains(Path) || !Entry->is_regular_file(Error)) continue;
			// A false result without an error means the file was already gone, which is no
			// failure.
			if (!fs::remove(Path, Error) && Error)
			{
				Diagnostics.FileError(Path, "cannot remove what HeaderTool generated for a header that is gone: " + Error.message());
				bOk = false;
			}
		}
	}
	return bOk;
}

// Every changed file is staged before any is replaced, so that a failure
// (a directory in a file's place, a full disk) leaves the old outputs as they were.
bool FOutputSet::Commit(std::ostream& StandardOutput, FDiagnostics& Diagnostics) const
{
	// The final paths point into Files, which stays unchanged while this const method runs.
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
	// Leftovers are removed only once every staged file is in place.
	bOk = bOk && RemoveUnowned(Diagnostics);
	for (const auto& [Path, Text] : Files)
	{
		// Printed last, so a failed run sends no text to standard output.
		if (Path == "-" && bOk) StandardOutput << Text;
	}
	return bOk;
}
