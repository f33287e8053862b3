/*
 * Looks up and edits entries in a sorted vector. Every access by key goes through LowerBound, and
 * new entries are inserted at the place it returns, which keeps the order its binary search
 * depends on.
 */
#include "Metadata.h"

#include <algorithm>

// A repeated key keeps its last value, where TryAdd would keep the first.
FMetadata::FMetadata(std::initializer_list<FEntry> InEntries)
{
	for (const FEntry& Entry : InEntries) { (*this)[Entry.first] = Entry.second; }
}

std::vector<FMetadata::FEntry>::iterator FMetadata::LowerBound(std::string_view Key)
{
	return std::lower_bound(
		Entries.begin(), Entries.end(), Key, [](const FEntry& Entry, std::string_view Wanted) { return Entry.first < Wanted; });
}

// The reference points into the vector, so a later insertion or removal may leave it dangling.
std::string& FMetadata::operator[](std::string_view Key)
{
	// Makes room for four entries in one allocation; does nothing once the capacity is there.
	Entries.reserve(4);
	auto At = LowerBound(Key);
	if (At == Entries.end() || At->first != Key) { At = Entries.insert(At, FEntry(std::string(Key), std::string())); }
	return At->second;
}

bool FMetadata::TryAdd(std::string_view Key, std::string Value)
{
	Entries.reserve(4);
	const auto At = LowerBound(Key);
	if (At != Entries.end() && At->first == Key) { return false; }
	Entries.insert(At, FEntry(std::string(Key), std::move(Value)));
	return true;
}

const std::string* FMetadata::Find(std::string_view Key) const
{
	// LowerBound is not const but changes nothing, so casting const away here modifies no entry.
	const auto At = const_cast<FMetadata*>(this)->LowerBound(Key);
	return At != Entries.end() && At->first == Key ? &At->second : nullptr;
}

void FMetadata::Remove(std::string_view Key)
{
	const auto At = LowerBound(Key);
	if (At != Entries.end() && At->first == Key) { Entries.erase(At); }
}
