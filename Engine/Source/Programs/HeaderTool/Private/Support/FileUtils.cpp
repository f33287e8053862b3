#include "FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

std::optional<std::string> ReadFileText(const std::string& Path)
{
	std::string Text;
	return ReadFileText(Path, Text) ? std::optional(std::move(Text)) : std::nullopt;
}

namespace
{
	bool Failed(std::string* OutError, std::string Reason)
	{
		if (OutError) { *OutError = std::move(Reason); }
		return false;
	}

	std::string SizeText(size_t Bytes)
	{
		return Bytes % (1024 * 1024) == 0 ? std::to_string(Bytes / (1024 * 1024)) + " MiB" : std::to_string(Bytes) + " bytes";
	}

	// Reads what is left of an open file; false on a read error or past MaxSize.
	// A regular file that reports its size is read into room for one byte more:
	// a read that fills less has met its end, and one that fills it all goes on.
	// Anything else (a pipe, a file of the process folder) ends when a read gives nothing.
	bool ReadDescriptor(int File, const struct stat& Status, std::string& Text, size_t MaxSize, std::string* OutError)
	{
		const bool bSized = S_ISREG(Status.st_mode) && Status.st_size > 0;
		size_t Room = bSized ? size_t(Status.st_size) + 1 : 16384;
		size_t Done = 0;
		for (;;)
		{
			// Growing a string zeroes the new room; the read then overwrites it.
			Text.resize(Done + Room);
			const ssize_t Count = read(File, Text.data() + Done, Room);
			if (Count < 0 && errno == EINTR) { continue; }
			if (Count < 0)
			{
				Text.clear();
				return Failed(OutError, std::strerror(errno));
			}
			Done += size_t(Count);
			if (Done > MaxSize)
			{
				Text.clear();
				return Failed(OutError, "larger than the limit of " + SizeText(MaxSize));
			}
			if (Count == 0 || (bSized && size_t(Count) < Room)) { break; }
			Room = std::max<size_t>(Done, 16384);
		}
		Text.resize(Done);
		return true;
	}
} // namespace

// Straight to the descriptor: stdio's buffer and seeks cost more than a header
// does. The size the file reports refuses a file that is too large early and
// sizes the buffer; reading goes on to the end, whatever it said.
bool ReadFileText(const std::string& Path, std::string& Text, std::string* OutError, size_t MaxSize)
{
	Text.clear();
	const int File = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
	if (File < 0) { return Failed(OutError, std::strerror(errno)); }
	struct stat Status = {};
	bool bOk = fstat(File, &Status) == 0 || Failed(OutError, std::strerror(errno));
	if (bOk && S_ISDIR(Status.st_mode)) { bOk = Failed(OutError, "it is a directory"); }
	else if (bOk && S_ISREG(Status.st_mode) && uint64_t(Status.st_size) > MaxSize)
	{
		bOk = Failed(OutError, std::to_string(Status.st_size) + " bytes, larger than the limit of " + SizeText(MaxSize));
	}
	bOk = bOk && ReadDescriptor(File, Status, Text, MaxSize, OutError);
	close(File);
	return bOk;
}

bool WriteIfChanged(const std::string& Path, std::string_view Text, std::string* OutError)
{
	if (std::optional<std::string> Existing = ReadFileText(Path); Existing && *Existing == Text) { return true; }
	std::string Error;
	const std::optional<std::string> Staged = StageFile(Path, Text, Error);
	if (Staged && CommitStagedFile(*Staged, Path, Error)) { return true; }
	if (Staged) { DiscardStagedFile(*Staged); }
	return Failed(OutError, Error);
}

std::optional<std::string> StageFile(const std::string& Path, std::string_view Text, std::string& OutError)
{
	std::error_code Error;
	if (std::filesystem::is_directory(Path, Error))
	{
		OutError = "cannot write '" + Path + "': it is a directory";
		return std::nullopt;
	}
	const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
	if (!Parent.empty() && !std::filesystem::create_directories(Parent, Error) && Error)
	{
		OutError = "cannot create the directory '" + Parent.string() + "': " + Error.message();
		return std::nullopt;
	}
	static std::atomic<uint64_t> Counter = 0;
	const std::string Staged = Path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(Counter++);
	std::FILE* File = std::fopen(Staged.c_str(), "wbx");
	bool bOk = File && std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
	const int WriteErrno = errno;
	if (File) { bOk = std::fclose(File) == 0 && bOk; }
	if (!bOk)
	{
		OutError = "cannot write '" + Path + "': " + std::strerror(WriteErrno);
		std::remove(Staged.c_str());
		return std::nullopt;
	}
	return Staged;
}

bool CommitStagedFile(const std::string& Staged, const std::string& Path, std::string& OutError)
{
	if (std::rename(Staged.c_str(), Path.c_str()) != 0)
	{
		OutError = "cannot write '" + Path + "': " + std::strerror(errno);
		return false;
	}
	return true;
}

void DiscardStagedFile(const std::string& Staged)
{
	std::remove(Staged.c_str());
}

std::string NormalPath(std::string_view Path)
{
	const char* const Begin = Path.data();
	const char* const End = Begin + Path.size();
	const bool bAbsolute = Begin != End && *Begin == '/';
	std::string Normal;
	Normal.reserve(Path.size() + 1);
	if (bAbsolute) Normal += '/';
	const size_t Root = Normal.size();
	for (const char* Part = Begin; Part < End;)
	{
		const char* PartEnd = Part;
		while (PartEnd < End && *PartEnd != '/') ++PartEnd;
		const size_t Length = size_t(PartEnd - Part);
		const bool bDot = Length == 1 && Part[0] == '.';
		const bool bDotDot = Length == 2 && Part[0] == '.' && Part[1] == '.';
		if (Length == 0 || bDot)
		{
			Part = PartEnd + 1;
			continue;
		}
		if (bDotDot)
		{
			// Back out of the last folder; above the root there is nothing, and a relative path keeps its "..".
			const size_t Slash = Normal.rfind('/');
			const size_t LastStart = Slash == std::string::npos || Slash < Root ? Root : Slash + 1;
			const bool bLastIsDotDot = Normal.size() - LastStart == 2 && Normal[LastStart] == '.' && Normal[LastStart + 1] == '.';
			if (Normal.size() > Root && !bLastIsDotDot)
			{
				Normal.resize(LastStart > Root ? LastStart - 1 : Root);
				Part = PartEnd + 1;
				continue;
			}
			if (bAbsolute)
			{
				Part = PartEnd + 1;
				continue;
			}
		}
		if (Normal.size() > Root) Normal += '/';
		Normal.append(Part, Length);
		Part = PartEnd + 1;
	}
	if (Normal.empty()) Normal = ".";
	return Normal;
}

std::string JoinPath(std::string_view Folder, std::string_view Relative)
{
	if (Relative.starts_with('/') || Folder.empty()) return NormalPath(Relative);
	std::string Joined;
	Joined.reserve(Folder.size() + 1 + Relative.size());
	Joined.append(Folder).append("/").append(Relative);
	return NormalPath(Joined);
}
