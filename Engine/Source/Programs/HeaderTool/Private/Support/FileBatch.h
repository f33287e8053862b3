#pragma once

#include <cstddef>
#include <span>
#include <string>

// One file to read in a batch, and what came of it.
struct FFileRead
{
	FFileRead() = default;
	explicit FFileRead(const std::string& InPath, size_t InMaxSize = ~size_t(0)) : Path(&InPath), MaxSize(InMaxSize) {}

	const std::string* Path = nullptr;
	size_t MaxSize = ~size_t(0);
	std::string Text;
	std::string Error; // why it could not be read
	bool bRead = false;
};

// Reads every file as ReadFileText would, one after the other, but in a few
// system calls for the whole batch where the kernel allows it. Anything out of
// the ordinary (a missing file, a folder, a file that is too large, empty or
// not a regular file) is left to ReadFileText, so results and errors are its own.
void ReadFiles(std::span<FFileRead> Files);
