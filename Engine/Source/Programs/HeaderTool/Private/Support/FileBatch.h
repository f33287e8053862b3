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

// Reads every file as ReadFileText would, one after the other, but in one
// system call per 128 files where the kernel allows it. Anything out of the
// ordinary (a missing file, a folder, a file past its MaxSize or of
// ReadFilesRoom bytes or more) is left to ReadFileText, so results and errors
// are its own.
void ReadFiles(std::span<FFileRead> Files);

// Room for one file in a batch: the project's largest header is a few tens of
// KiB, its largest summary about 130 KiB.
constexpr size_t ReadFilesRoom = 256 * 1024;
