#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFileText(const std::string& Path);
// The same into a buffer that keeps its storage from one file to the next.
// Refuses a file larger than MaxSize bytes; OutError, when given, says why a
// read failed.
bool ReadFileText(const std::string& Path, std::string& OutText, std::string* OutError = nullptr, size_t MaxSize = ~size_t(0));

// Writes only when the file is missing or its text differs, so an unchanged
// header never triggers a rebuild of what includes the output. Creates parent
// folders. Returns false and fills OutError when the write fails.
bool WriteIfChanged(const std::string& Path, std::string_view Text, std::string* OutError = nullptr);

// Writing in two steps, so that a set of files is written whole or not at all:
// StageFile writes Text to a temporary file beside Path (creating the folders)
// and returns its path; CommitStagedFile then puts it in Path's place, and
// DiscardStagedFile removes it instead. Both fail with a reason in OutError.
std::optional<std::string> StageFile(const std::string& Path, std::string_view Text, std::string& OutError);
bool CommitStagedFile(const std::string& Staged, const std::string& Path, std::string& OutError);
void DiscardStagedFile(const std::string& Staged);

// A '/'-separated path without "." parts, doubled slashes or a trailing slash,
// each "dir/.." taken out: paths of one file compare equal. Much cheaper than
// std::filesystem's, which HeaderTool would otherwise call for every include.
std::string NormalPath(std::string_view Path);
// Relative taken from Folder, normalised; an absolute Relative is itself.
std::string JoinPath(std::string_view Folder, std::string_view Relative);
