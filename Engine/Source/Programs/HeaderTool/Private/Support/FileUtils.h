#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFileText(const std::string& Path);
// The same into a buffer that keeps its storage from one file to the next.
bool ReadFileText(const std::string& Path, std::string& OutText);

// Writes only when the file is missing or its text differs, so an unchanged
// header never triggers a rebuild of what includes the output. Creates parent
// folders. Returns false and fills OutError when the write fails.
bool WriteIfChanged(const std::string& Path, std::string_view Text, std::string* OutError = nullptr);
