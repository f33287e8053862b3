#pragma once

#include "CodeWriter.h"
#include "Metadata.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The texts of one type's constant tables (names, metadata), gathered while the
// tables are written and written after them as one block of zero-ended strings
// that the tables refer to by offset: an offset needs no relocation when the
// library loads, a pointer does. Each text, and each metadata run, is kept once;
// the block begins with the empty text, so that offset 0 reads as "none".
class FTableStrings
{
public:
	// The offset of Text.
	uint32_t Add(std::string_view Text);
	// The offset of the metadata's pairs, their texts in sequence (key, value, ...).
	uint32_t Add(const FMetadata& Metadata);
	// Text's offset as a table writes it, with the text beside it: "12 /* Health */".
	std::string Field(std::string_view Text);

	// "static constexpr char Strings[] = ...;", one line per text or metadata run,
	// each with its offset.
	// Texts added afterwards must be in it already.
	void Write(FCodeWriter& Out);

private:
	uint32_t AddEntry(std::vector<std::string_view> Texts);

	// Per entry, its texts in order.
	std::vector<std::vector<std::string>> Entries;
	// An entry's texts joined with their zeros, to its offset.
	std::unordered_map<std::string, uint32_t> Offsets;
	uint32_t Size = 1;
	bool bWritten = false;
};
