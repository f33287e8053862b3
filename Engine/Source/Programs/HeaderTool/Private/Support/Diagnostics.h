#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct FSourceLocation
{
	uint32_t Line = 0;
	uint32_t Column = 0;
};

// Where the other side of an error is, as compilers point at an earlier declaration.
struct FNote
{
	std::string Path;
	FSourceLocation Location;
	std::string Message;
};

struct FDiagnostic
{
	std::string Path;
	uint32_t FileOrder = 0;
	FSourceLocation Location;
	std::string Message;
	std::vector<FNote> Notes;
};

// Collects errors from every stage so that one run reports all of them, in file
// and position order, the way a compiler does.
class FDiagnostics
{
public:
	void Error(std::string_view Path, uint32_t FileOrder, FSourceLocation Location, std::string Message, std::vector<FNote> Notes = {});
	void FileError(std::string_view Path, std::string Message);
	void Append(const FDiagnostics& Other);

	bool HasErrors() const { return !Entries.empty(); }
	// Each error's line, then its notes' lines.
	std::vector<std::string> FormattedLines() const;
	void Print(std::ostream& Out) const;

private:
	std::vector<FDiagnostic> Entries;
};
