#include "FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>

std::optional<std::string> ReadFileText(const std::string& Path)
{
	std::string Text;
	return ReadFileText(Path, Text) ? std::optional(std::move(Text)) : std::nullopt;
}

// Straight to the descriptor, into the buffer's room: stdio's buffer, seeks and
// a size query cost more than a header does. A read that fills less than it
// asked for has met the end of a regular file.
bool ReadFileText(const std::string& Path, std::string& Text)
{
	Text.clear();
	const int File = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
	if (File < 0)
	{
		return false;
	}
	bool bOk = true;
	size_t Done = 0;
	for (;;)
	{
		Text.resize(std::max<size_t>({Text.capacity(), Done + 4096, 16384}));
		const ssize_t Count = read(File, Text.data() + Done, Text.size() - Done);
		if (Count < 0 && errno == EINTR)
		{
			continue;
		}
		if (Count < 0)
		{
			bOk = false;
			break;
		}
		Done += size_t(Count);
		if (Done < Text.size())
		{
			break;
		}
	}
	close(File);
	Text.resize(Done);
	return bOk;
}

bool WriteIfChanged(const std::string& Path, std::string_view Text, std::string* OutError)
{
	if (std::optional<std::string> Existing = ReadFileText(Path); Existing && *Existing == Text)
	{
		return true;
	}
	std::error_code Error;
	const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
	if (!Parent.empty())
	{
		std::filesystem::create_directories(Parent, Error);
	}
	std::FILE* File = std::fopen(Path.c_str(), "wb");
	bool bOk = File && std::fwrite(Text.data(), 1, Text.size(), File) == Text.size();
	if (File)
	{
		bOk = std::fclose(File) == 0 && bOk;
	}
	if (!bOk && OutError)
	{
		*OutError = "cannot write '" + Path + "'";
	}
	return bOk;
}
