// The hashes in generated code are the standard CRC-32, whichever way a
// processor computes them.

#include "Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Inverts Crc on entry and again on return, so a result can be passed back in to go on with
	// the next piece of text, and 0 starts a fresh sum.
	uint32_t BitwiseCrc32(std::string_view Text, uint32_t Crc)
	{
		Crc = ~Crc;
		for (const char Character : Text)
		{
			// Without the cast, a signed char above 0x7F would extend its sign into the upper 24
			// bits.
			Crc ^= uint8_t(Character);
			for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc & 1) ? 0xEDB88320u ^ (Crc >> 1) : Crc >> 1;
		}
		return ~Crc;
	}

	TEST(Crc32Test, MatchesTheDefinitionForEveryLengthAndStart)
	{
		EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
		std::string Text(700, '\0');
		uint32_t Seed = 1;
		for (char& Character : Text) Character = char((Seed = Seed * 1103515245u + 12345u) >> 23);
		for (size_t Start = 0; Start < 16; ++Start)
		{
			// Steps by one up to 16, then by growing gaps: 16, 18, 20.
			for (size_t Size = 0; Start + Size <= Text.size(); Size += 1 + Size / 16)
			{
				const std::string_view Part = std::string_view(Text).substr(Start, Size);
				ASSERT_EQ(Crc32(Part, 0x12345678u), BitwiseCrc32(Part, 0x12345678u)) << Start << " " << Size;
				ASSERT_EQ(Crc32(Part), BitwiseCrc32(Part, 0)) << Start << " " << Size;
			}
		}
	}
} // namespace
