#include "UObject/NameTypes.h"
#include <atomic>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <unordered_map>

namespace
{
	// Eight bytes at a time. Setting bit 5 of every byte makes each letter hash
	// as its other case does; the other characters it merges merely collide.
	uint32 HashIgnoreCase(std::string_view Text)
	{
		uint64 Hash = 0x9E3779B97F4A7C15ull ^ Text.size();
		const auto Mix = [&Hash](uint64 Word) {
			Hash = (Hash ^ (Word | 0x2020202020202020ull)) * 0xFF51AFD7ED558CCDull;
			Hash ^= Hash >> 32;
		};
		size_t Offset = 0;
		for (; Offset + 8 <= Text.size(); Offset += 8)
		{
			uint64 Word;
			std::memcpy(&Word, Text.data() + Offset, 8);
			Mix(Word);
		}
		// The last bytes by shifts: a short copy into a word stalls the load that follows.
		uint64 Tail = 0;
		for (size_t Index = Offset; Index < Text.size(); ++Index) Tail |= uint64(uint8(Text[Index])) << (8 * (Index - Offset));
		Mix(Tail);
		return uint32(Hash);
	}

	// A text with its hash, computed once per lookup and used by both indices:
	// a spelling hashes as its name does.
	struct FSpelling
	{
		std::string_view Text;
		uint32 Hash;
	};
	// Non-throwing, so that the maps read the hash from the key rather than keep a copy in every node.
	struct FSpellingHash
	{
		size_t operator()(const FSpelling& Spelling) const noexcept { return Spelling.Hash; }
	};
	struct FSameSpelling
	{
		bool operator()(const FSpelling& A, const FSpelling& B) const { return A.Text == B.Text; }
	};
	struct FSameName
	{
		bool operator()(const FSpelling& A, const FSpelling& B) const
		{
			return A.Text.size() == B.Text.size() && strncasecmp(A.Text.data(), B.Text.data(), A.Text.size()) == 0;
		}
	};

	// Every spelling ever made, never freed: names stay valid for the life of
	// the process and are read without a lock.
	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		// Returns the comparison and display indices of Text, adding it when asked.
		bool Lookup(std::string_view Text, bool bAdd, uint32& OutComparison, uint32& OutDisplay)
		{
			const FSpelling Spelling{Text, HashIgnoreCase(Text)};
			std::lock_guard Lock(Mutex);
			if (auto Exact = DisplayIndices.find(Spelling); Exact != DisplayIndices.end())
			{
				OutDisplay = Exact->second;
				OutComparison = Entry(OutDisplay).ComparisonIndex;
				return true;
			}
			auto Similar = ComparisonIndices.find(Spelling);
			if (!bAdd) 
			{
				if (Similar == ComparisonIndices.end()) return false;
				OutComparison = OutDisplay = Similar->second;
				return true;
			}
			if (Similar != ComparisonIndices.end())
			{
				OutComparison = Similar->second;
				OutDisplay = Add(Text, OutComparison, Spelling.Hash);
			}
			else
			{
				OutComparison = OutDisplay = Add(Text, NumEntries, Spelling.Hash);
				ComparisonIndices.emplace(FSpelling{Entry(OutComparison).Text, Spelling.Hash}, OutComparison);
			}
			DisplayIndices.emplace(FSpelling{Entry(OutDisplay).Text, Spelling.Hash}, OutDisplay);
			return true;
		}

		std::string_view Text(uint32 Index) const { return Entry(Index).Text; }
		uint32 Hash(uint32 Index) const { return Entry(Index).Hash; }

	private:
		struct FEntry
		{
			std::string_view Text;
			uint32 ComparisonIndex;
			uint32 Hash;
		};
		static constexpr uint32 ChunkBits = 14;
		static constexpr uint32 ChunkSize = 1u << ChunkBits;
		static constexpr uint32 MaxChunks = 4096;

		FNameTable()
		{
			uint32 Comparison, Display;
			Lookup("None", true, Comparison, Display);
		}

		const FEntry& Entry(uint32 Index) const { return Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)]; }

		uint32 Add(std::string_view Text, uint32 ComparisonIndex, uint32 Hash)
		{
			const uint32 Index = NumEntries;
			checkf(Index < ChunkSize * MaxChunks, "The name table is full");
			FEntry*& Chunk = Chunks[Index >> ChunkBits];
			if (!Chunk) Chunk = new FEntry[ChunkSize];
			Chunk[Index & (ChunkSize - 1)] = FEntry{Store(Text), ComparisonIndex, Hash};
			NumEntries = Index + 1;
			return Index;
		}

		std::string_view Store(std::string_view Text)
		{
			const size_t Needed = Text.size() + 1;
			if (Needed > BlockRemaining)
			{
				BlockRemaining = Needed > 65536 ? Needed : 65536;
				BlockCursor = new char[BlockRemaining];
			}
			char* Copy = BlockCursor;
			std::memcpy(Copy, Text.data(), Text.size());
			Copy[Text.size()] = 0;
			BlockCursor += Needed;
			BlockRemaining -= Needed;
			return std::string_view(Copy, Text.size());
		}

		std::mutex Mutex;
		FEntry* Chunks[MaxChunks] = {};
		std::atomic<uint32> NumEntries = 0;
		char* BlockCursor = nullptr;
		size_t BlockRemaining = 0;
		std::unordered_map<FSpelling, uint32, FSpellingHash, FSameName> ComparisonIndices;
		std::unordered_map<FSpelling, uint32, FSpellingHash, FSameSpelling> DisplayIndices;
	};
}

FName::FName(std::string_view Text)
{
	if (!Text.empty()) FNameTable::Get().Lookup(Text, true, ComparisonIndex, DisplayIndex);
}

FName FName::Find(std::string_view Text)
{
	FName Result;
	if (!Text.empty() && !FNameTable::Get().Lookup(Text, false, Result.ComparisonIndex, Result.DisplayIndex))
	{
		Result = FName();
	}
	return Result;
}

uint32 FName::GetTextHash() const
{
	return FNameTable::Get().Hash(ComparisonIndex);
}

uint32 FName::HashText(std::string_view Text)
{
	return HashIgnoreCase(Text);
}

std::string_view FName::View() const
{
	return FNameTable::Get().Text(DisplayIndex);
}

bool FName::LexicalLess(FName Other) const
{
	const std::string_view A = FNameTable::Get().Text(ComparisonIndex), B = FNameTable::Get().Text(Other.ComparisonIndex);
	const int Order = strncasecmp(A.data(), B.data(), A.size() < B.size() ? A.size() : B.size());
	return Order != 0 ? Order < 0 : A.size() < B.size();
}
