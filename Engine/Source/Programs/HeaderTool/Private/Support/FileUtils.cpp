#include "FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

std::optional<std::string> ReadFileText(const std::string& Path)
{
	std::string Text;
	return ReadFileText(Path, Text) ? std::optional(std::move(Text)) : std::nullopt;
}

bool ReadFileText(const std::string& Path, std::string& Text)
{
	Text.clear();
	std::FILE* File = std::fopen(Path.c_str(), "rb");
	if (!File)
	{
		return false;
	}
	if (std::fseek(File, 0, SEEK_END) == 0)
	{
		const long Size = std::ftell(File);
		if (Size > 0)
		{
			Text.resize(static_cast<size_t>(Size));
			std::rewind(File);
			Text.resize(std::fread(Text.data(), 1, Text.size(), File));
		}
	}
	const bool bFailed = std::ferror(File) != 0;
	std::fclose(File);
	return !bFailed;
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
