#pragma once

#include "Containers/UnrealString.h"

enum EName : uint32
{
	NAME_None = 0,
};

// One spelling in the name table, read in place by the names that use it.
struct FNameEntry
{
	std::string_view Text;
	uint32 ComparisonIndex;
	// The hash of the text without regard to case (NameHash::Hash).
	uint32 Hash;
};

// An interned name: two names are equal when their texts are equal without regard
// to case. Each name also remembers the spelling it was first made with for that
// exact text, so that "Foo" and "FOO" compare equal yet print as written.
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Text) : FName(std::string_view(Text ? Text : "")) {}
	FName(std::string_view Text);
	// The same from a hash of Text computed ahead (NameHash::Hash), as generated code has it.
	FName(std::string_view Text, uint32 TextHash);
	FName(const FString& Text) : FName(Text.View()) {}

	// Looks a name up without adding it; the none name when it was never made.
	static FName Find(std::string_view Text);
	// How many spellings the name table holds; names are never freed, so it only grows.
	static uint32 GetNumEntries();

	bool IsNone() const { return ComparisonIndex == 0; }
	bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	bool operator==(EName Other) const { return ComparisonIndex == uint32(Other); }
	bool operator!=(FName Other) const { return ComparisonIndex != Other.ComparisonIndex; }
	// Orders by text without regard to case.
	bool LexicalLess(FName Other) const;

	FString ToString() const { return FString(View()); }
	// The spelling of this name; stays valid for the life of the process.
	std::string_view View() const { return TextOf(DisplayIndex); }
	const TCHAR* GetChars() const { return View().data(); }

	uint32 GetComparisonIndex() const { return ComparisonIndex; }
	// The hash of the name's text without regard to case: every spelling of a
	// name has the hash that HashText gives any of them.
	uint32 GetTextHash() const { return ComparisonIndex ? Entry(ComparisonIndex).Hash : HashText("None"); }
	static uint32 HashText(std::string_view Text);
	friend uint32 GetTypeHash(FName Name) { return Name.ComparisonIndex; }

private:
	friend class FNameTable;
	// The table's entries in chunks that never move, so that reading a name
	// takes no lock and no call. Index 0 is "None", also before any name exists.
	static constexpr uint32 EntryChunkBits = 14;
	static constexpr uint32 MaxEntryChunks = 4096;
	static FNameEntry* EntryChunks[MaxEntryChunks];
	static const FNameEntry& Entry(uint32 Index) { return EntryChunks[Index >> EntryChunkBits][Index & ((1u << EntryChunkBits) - 1)]; }
	static std::string_view TextOf(uint32 Index) { return Index ? Entry(Index).Text : std::string_view("None"); }

	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
};

inline FString LexToString(FName Name)
{
	return Name.ToString();
}
