/*
 * Copies text one UTF-8 character at a time and writes whatever is not printable as \xNN. A
 * rejected sequence costs one byte, and the scan resumes at the byte after it.
 */
#include "PrintableText.h"

namespace
{
	// The length of the UTF-8 sequence at the start of Text that encodes a
	// printable character past ASCII; 0 for anything else (C1 controls included).
	size_t PrintableSequenceLength(std::string_view Text)
	{
		const uint8 Lead = uint8(Text[0]);
		const size_t Length = Lead >= 0xc2 && Lead <= 0xdf ? 2 : Lead >= 0xe0 && Lead <= 0xef ? 3 : Lead >= 0xf0 && Lead <= 0xf4 ? 4 : 0;
		if (Length == 0 || Text.size() < Length) return 0;
		// The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for two, three or four bytes.
		// C3 A9 gives 3, then 0xE9.
		uint32 CodePoint = Lead & (0x7f >> Length);
		for (size_t Index = 1; Index < Length; ++Index)
		{
			if ((uint8(Text[Index]) & 0xc0) != 0x80) return 0;
			CodePoint = (CodePoint << 6) | (uint8(Text[Index]) & 0x3f);
		}
		const uint32 Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
		// Overlong forms fail here: E0 80 80 decodes to 0, below 0x800. Surrogates fail too.
		const bool bValid = CodePoint >= Smallest[Length] && CodePoint <= 0x10ffff && (CodePoint < 0xd800 || CodePoint > 0xdfff);
		return bValid && CodePoint >= 0xa0 ? Length : 0;
	}
}

FString PrintableText(std::string_view Text)
{
	FString Printable;
	while (!Text.empty())
	{
		const uint8 Byte = uint8(Text[0]);
		size_t Length = Byte >= 0x20 && Byte < 0x7f && Byte != '\\' ? 1 : Byte >= 0x80 ? PrintableSequenceLength(Text) : 0;
		if (Length > 0) { Printable += Text.substr(0, Length); }
		else
		{
			Printable += FString::Printf("\\x%02X", Byte);
			Length = 1;
		}
		Text.remove_prefix(Length);
	}
	return Printable;
}
