#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Key-value annotations kept sorted by key in one small array: most hold a
// handful of entries, and a node per entry made the model several times slower to build.
class FMetadata
{
public:
	using FEntry = std::pair<std::string, std::string>;

	FMetadata() = default;
	FMetadata(std::initializer_list<FEntry> InEntries);

	// Adds the key with an empty value when it is missing.
	std::string& operator[](std::string_view Key);
	// Adds the entry unless the key is there already; returns whether it added.
	bool TryAdd(std::string_view Key, std::string Value);
	const std::string* Find(std::string_view Key) const;
	bool Contains(std::string_view Key) const { return Find(Key) != nullptr; }
	void Remove(std::string_view Key);

	// Iterates in key order, like the map it stands in for.
	std::vector<FEntry>::const_iterator begin() const { return Entries.begin(); }
	std::vector<FEntry>::const_iterator end() const { return Entries.end(); }
	bool empty() const { return Entries.empty(); }
	size_t size() const { return Entries.size(); }
	bool operator==(const FMetadata&) const = default;

private:
	std::vector<FEntry> Entries;

	std::vector<FEntry>::iterator LowerBound(std::string_view Key);
};
