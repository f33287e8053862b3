#include "NameHash.h"

#include "CodeNames.h"

namespace
{
constexpr uint64_t Seed = 0x9E3779B97F4A7C15ull;
constexpr uint64_t Multiplier = 0xFF51AFD7ED558CCDull;
// Bit 5 of every byte: letters hash as their other case does.
constexpr uint64_t CaseBits = 0x2020202020202020ull;

uint64_t Mix(uint64_t State, uint64_t Word)
{
	State = (State ^ (Word | CaseBits)) * Multiplier;
	return State ^ (State >> 32);
}
} // namespace

uint32_t NameTextHash(std::string_view Text)
{
	// Eight bytes a step as little-endian words, the last 0 to 7 bytes as one
	// more word whose free top byte takes the length.
	uint64_t State = Seed;
	size_t Offset = 0;
	for (; Offset + 8 <= Text.size(); Offset += 8)
	{
		uint64_t Word = 0;
		for (size_t Byte = 0; Byte < 8; ++Byte) Word |= uint64_t(uint8_t(Text[Offset + Byte])) << (8 * Byte);
		State = Mix(State, Word);
	}
	uint64_t Tail = 0;
	for (size_t Index = Offset; Index < Text.size(); ++Index) Tail |= uint64_t(uint8_t(Text[Index])) << (8 * (Index - Offset));
	State = (State ^ (Tail | CaseBits) ^ (uint64_t(Text.size()) << 56)) * Multiplier;
	return uint32_t(State ^ (State >> 32));
}

std::string NameHashLiteral(std::string_view Text) { return CodeNames::HexLiteral(NameTextHash(Text)); }
