#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The hash of a name's text without regard to case: the name table's, whose
// steps the object registry also takes to hash whole paths. Eight bytes a step,
// the last 0 to 7 bytes as one more word and the length last. HeaderTool
// computes the same hash for the names it emits, from this header: it holds
// only standard types, since HeaderTool links nothing of the engine.
namespace NameHash
{
	constexpr std::uint64_t Seed = 0x9E3779B97F4A7C15ull;
	constexpr std::uint64_t Multiplier = 0xFF51AFD7ED558CCDull;

	// Setting bit 5 of every byte makes each letter hash as its other case does;
	// the other characters it merges merely collide.
	inline std::uint64_t Mix(std::uint64_t State, std::uint64_t Word)
	{
		State = (State ^ (Word | 0x2020202020202020ull)) * Multiplier;
		return State ^ (State >> 32);
	}

	// Ends a hash: Tail holds the last 0 to 7 bytes (little-endian, the rest
	// zero), so its top byte is free for the length.
	inline std::uint32_t Finish(std::uint64_t State, std::uint64_t Tail, std::size_t Length)
	{
		State = (State ^ (Tail | 0x2020202020202020ull) ^ (std::uint64_t(Length) << 56)) * Multiplier;
		return std::uint32_t(State ^ (State >> 32));
	}

	// The eight bytes at Text as one little-endian word.
	inline std::uint64_t LoadWord(const char* Text)
	{
		std::uint64_t Word;
		__builtin_memcpy(&Word, Text, 8);
		return Word;
	}

	// The bytes of Text from Offset to its end (fewer than eight) as one
	// little-endian word, the rest zero: one load that ends where the text
	// ends, else (a text shorter than a word) by shifts, as a short copy into
	// a word stalls the load that follows.
	inline std::uint64_t LastBytes(std::string_view Text, std::size_t Offset)
	{
		const std::size_t Left = Text.size() - Offset;
		if (Left == 0) return 0;
		if (Text.size() >= 8) return LoadWord(Text.data() + Text.size() - 8) >> (8 * (8 - Left));
		std::uint64_t Word = 0;
		for (std::size_t Index = 0; Index < Left; ++Index) Word |= std::uint64_t(std::uint8_t(Text[Offset + Index])) << (8 * Index);
		return Word;
	}

	inline std::uint32_t Hash(std::string_view Text)
	{
		std::uint64_t State = Seed;
		std::size_t Offset = 0;
		for (; Offset + 8 <= Text.size(); Offset += 8) State = Mix(State, LoadWord(Text.data() + Offset));
		return Finish(State, LastBytes(Text, Offset), Text.size());
	}
}
