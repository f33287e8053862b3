#include "UObject/NameTypes.h"
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace
{
	uint32 HashIgnoreCase(std::string_view Text)
	{
		uint32 Hash = 2166136261u;
		for (const char Character : Text) Hash = (Hash ^ uint32(std::tolower((unsigned char)Character))) * 16777619u;
		return Hash;
	}

	struct FIgnoreCaseHash
	{
		size_t operator()(std::string_view Text) const { return HashIgnoreCase(Text); }
	};
	struct FIgnoreCaseEqual
	{
		bool operator()(std::string_view A, std::string_view B) const
		{
			return A.size() == B.size() && strncasecmp(A.data(), B.data(), A.size()) == 0;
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
			std::lock_guard Lock(Mutex);
			if (auto Exact = DisplayIndices.find(Text); Exact != DisplayIndices.end())
			{
				OutDisplay = Exact->second;
				OutComparison = Entry(OutDisplay).ComparisonIndex;
				return true;
			}
			auto Similar = ComparisonIndices.find(Text);
			if (!bAdd) 
			{
				if (Similar == ComparisonIndices.end()) return false;
				OutComparison = OutDisplay = Similar->second;
				return true;
			}
			if (Similar != ComparisonIndices.end())
			{
				OutComparison = Similar->second;
				OutDisplay = Add(Text, OutComparison);
			}
			else
			{
				OutComparison = OutDisplay = Add(Text, NumEntries);
				ComparisonIndices.emplace(Entry(OutComparison).Text, OutComparison);
			}
			DisplayIndices.emplace(Entry(OutDisplay).Text, OutDisplay);
			return true;
		}

		std::string_view Text(uint32 Index) const { return Entry(Index).Text; }

	private:
		struct FEntry
		{
			std::string_view Text;
			uint32 ComparisonIndex;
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

		uint32 Add(std::string_view Text, uint32 ComparisonIndex)
		{
			const uint32 Index = NumEntries;
			checkf(Index < ChunkSize * MaxChunks, "The name table is full");
			FEntry*& Chunk = Chunks[Index >> ChunkBits];
			if (!Chunk) Chunk = new FEntry[ChunkSize];
			Chunk[Index & (ChunkSize - 1)] = FEntry{Store(Text), ComparisonIndex};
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
		std::unordered_map<std::string_view, uint32, FIgnoreCaseHash, FIgnoreCaseEqual> ComparisonIndices;
		std::unordered_map<std::string_view, uint32> DisplayIndices;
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
