#pragma once

#include "CoreTypes.h"
#include <string_view>

// The hash of a name's text without regard to case: the name table's, whose
// steps the object registry also takes to hash whole paths. Eight bytes a step,
// the last 0 to 7 bytes as one more word and the length last. HeaderTool
// computes the same hash for the names it emits.
namespace NameHash
{
	constexpr uint64 Seed = 0x9E3779B97F4A7C15ull;
	constexpr uint64 Multiplier = 0xFF51AFD7ED558CCDull;

	// Setting bit 5 of every byte makes each letter hash as its other case does;
	// the other characters it merges merely collide.
	inline uint64 Mix(uint64 State, uint64 Word)
	{
		State = (State ^ (Word | 0x2020202020202020ull)) * Multiplier;
		return State ^ (State >> 32);
	}

	// Ends a hash: Tail holds the last 0 to 7 bytes (little-endian, the rest
	// zero), so its top byte is free for the length.
	inline uint32 Finish(uint64 State, uint64 Tail, size_t Length)
	{
		State = (State ^ (Tail | 0x2020202020202020ull) ^ (uint64(Length) << 56)) * Multiplier;
		return uint32(State ^ (State >> 32));
	}

	// The eight bytes at Text as one little-endian word.
	inline uint64 LoadWord(const char* Text)
	{
		uint64 Word;
		__builtin_memcpy(&Word, Text, 8);
		return Word;
	}

	inline uint32 Hash(std::string_view Text)
	{
		uint64 State = Seed;
		size_t Offset = 0;
		for (; Offset + 8 <= Text.size(); Offset += 8) State = Mix(State, LoadWord(Text.data() + Offset));
		// The last bytes by shifts: a short copy into a word stalls the load that follows.
		uint64 Tail = 0;
		for (size_t Index = Offset; Index < Text.size(); ++Index) Tail |= uint64(uint8(Text[Index])) << (8 * (Index - Offset));
		return Finish(State, Tail, Text.size());
	}
}
