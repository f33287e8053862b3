#include "Crc32.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEL_CRC32_FOLDING 1
#endif

namespace
{
	// Eight bytes a step through eight tables: Tables[N] advances a byte followed by N zero bytes.
	using FTables = std::array<std::array<uint32_t, 256>, 8>;

	const FTables& Tables()
	{
		static const FTables Entries = [] {
			FTables Result{};
			for (uint32_t Index = 0; Index < 256; ++Index)
			{
				uint32_t Value = Index;
				for (int Bit = 0; Bit < 8; ++Bit) Value = (Value & 1) ? 0xEDB88320u ^ (Value >> 1) : Value >> 1;
				Result[0][Index] = Value;
			}
			for (uint32_t Index = 0; Index < 256; ++Index)
			{
				for (size_t Slice = 1; Slice < 8; ++Slice)
				{
					const uint32_t Previous = Result[Slice - 1][Index];
					Result[Slice][Index] = (Previous >> 8) ^ Result[0][Previous & 0xFF];
				}
			}
			return Result;
		}();
		return Entries;
	}

	// Works on the inverted register, as both paths do.
	uint32_t TableCrc(const unsigned char* Bytes, size_t Size, uint32_t Crc)
	{
		const FTables& T = Tables();
		for (; Size >= 8; Size -= 8, Bytes += 8)
		{
			const uint32_t Low = Crc ^ (uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24);
			const uint32_t High = uint32_t(Bytes[4]) | uint32_t(Bytes[5]) << 8 | uint32_t(Bytes[6]) << 16 | uint32_t(Bytes[7]) << 24;
			Crc = T[7][Low & 0xFF] ^ T[6][(Low >> 8) & 0xFF] ^ T[5][(Low >> 16) & 0xFF] ^ T[4][Low >> 24] ^ T[3][High & 0xFF] ^
				T[2][(High >> 8) & 0xFF] ^ T[1][(High >> 16) & 0xFF] ^ T[0][High >> 24];
		}
		for (; Size > 0; --Size, ++Bytes) Crc = T[0][(Crc ^ *Bytes) & 0xFF] ^ (Crc >> 8);
		return Crc;
	}

#ifdef VEL_CRC32_FOLDING
#define VEL_FOLDING __attribute__((target("pclmul,sse4.1")))

	VEL_FOLDING __m128i Load(const unsigned char* At)
	{
		return _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
	}

	// Lane * x^distance + Next, as two multiplications of the lane's halves.
	VEL_FOLDING __m128i Fold(__m128i Lane, __m128i Next, __m128i Constants)
	{
		return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(Lane, Constants, 0x00), _mm_clmulepi64_si128(Lane, Constants, 0x11)), Next);
	}

	// Carry-less multiplication folds the text 64 bytes a step into four 128-bit
	// lanes, then the lanes into one, which reduces to the 32-bit remainder; about
	// ten times the tables' speed. Each constant is x to the power of a fold's
	// distance in bits, modulo the polynomial, in the bit-reflected domain; the
	// last pair is the polynomial and its Barrett quotient. Size is a multiple of
	// 16, at least 64.
	VEL_FOLDING uint32_t FoldingCrc(const unsigned char* Bytes, size_t Size, uint32_t Crc)
	{
		const __m128i By512 = _mm_set_epi64x(0x01C6E41596, 0x0154442BD4);
		const __m128i By128 = _mm_set_epi64x(0x00CCAA009E, 0x01751997D0);
		const __m128i By64 = _mm_set_epi64x(0, 0x0163CD6124);
		const __m128i Polynomial = _mm_set_epi64x(0x01F7011641, 0x01DB710641);
		const __m128i Low32 = _mm_setr_epi32(~0, 0, ~0, 0);

		__m128i Lanes[4] = {_mm_xor_si128(Load(Bytes), _mm_cvtsi32_si128(int(Crc))), Load(Bytes + 16), Load(Bytes + 32), Load(Bytes + 48)};
		for (Bytes += 64, Size -= 64; Size >= 64; Bytes += 64, Size -= 64)
		{
			for (int Lane = 0; Lane < 4; ++Lane) Lanes[Lane] = Fold(Lanes[Lane], Load(Bytes + 16 * Lane), By512);
		}
		__m128i Value = Lanes[0];
		for (int Lane = 1; Lane < 4; ++Lane) Value = Fold(Value, Lanes[Lane], By128);
		for (; Size >= 16; Bytes += 16, Size -= 16) Value = Fold(Value, Load(Bytes), By128);

		// 128 bits to 64, then to 32.
		Value = _mm_xor_si128(_mm_srli_si128(Value, 8), _mm_clmulepi64_si128(Value, By128, 0x10));
		Value = _mm_xor_si128(_mm_srli_si128(Value, 4), _mm_clmulepi64_si128(_mm_and_si128(Value, Low32), By64, 0x00));
		// Barrett reduction: the quotient's estimate times the polynomial leaves the remainder.
		__m128i Quotient = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(Value, Low32), Polynomial, 0x10), Low32);
		Value = _mm_xor_si128(Value, _mm_clmulepi64_si128(Quotient, Polynomial, 0x00));
		return uint32_t(_mm_extract_epi32(Value, 1));
	}

	bool CanFold()
	{
		static const bool bCan = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
		return bCan;
	}
#endif
} // namespace

uint32_t Crc32(std::string_view Text, uint32_t Crc)
{
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
	size_t Size = Text.size();
	Crc = ~Crc;
#ifdef VEL_CRC32_FOLDING
	if (Size >= 64 && CanFold())
	{
		const size_t Folded = Size & ~size_t(15);
		Crc = FoldingCrc(Bytes, Folded, Crc);
		Bytes += Folded;
		Size -= Folded;
	}
#endif
	return ~TableCrc(Bytes, Size, Crc);
}
