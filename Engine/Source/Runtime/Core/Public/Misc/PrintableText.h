#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Text from a header, the command line or the file system as a terminal may
// show it: control characters (escape sequences among them) and bytes that are
// no UTF-8 are written as \xNN, so that a name cannot rewrite the screen. The
// editor host prints through it, the engine's log and assertions too, and so
// does HeaderTool, from this header: it holds only standard types, since
// HeaderTool links nothing of the engine.
namespace PrintableText
{
	enum class EBackslash
	{
		// As \x5C, so that every backslash printed starts an escape.
		Escape,
		// As it is: for messages that quote source text's own escapes.
		Keep,
	};

	// The length of the UTF-8 sequence at the start of Text that encodes a
	// printable character past ASCII; 0 for anything else (C1 controls included).
	inline std::size_t PrintableSequenceLength(std::string_view Text)
	{
		const std::uint8_t Lead = std::uint8_t(Text[0]);
		const std::size_t Length = Lead >= 0xc2 && Lead <= 0xdf ? 2
			: Lead >= 0xe0 && Lead <= 0xef                      ? 3
			: Lead >= 0xf0 && Lead <= 0xf4                      ? 4
																: 0;
		if (Length == 0 || Text.size() < Length) return 0;
		std::uint32_t CodePoint = Lead & (0x7f >> Length);
		for (std::size_t Index = 1; Index < Length; ++Index)
		{
			if ((std::uint8_t(Text[Index]) & 0xc0) != 0x80) return 0;
			CodePoint = (CodePoint << 6) | (std::uint8_t(Text[Index]) & 0x3f);
		}
		const std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
		const bool bValid = CodePoint >= Smallest[Length] && CodePoint <= 0x10ffff && (CodePoint < 0xd800 || CodePoint > 0xdfff);
		return bValid && CodePoint >= 0xa0 ? Length : 0;
	}

	inline void Append(std::string& Out, std::string_view Text, EBackslash Backslash)
	{
		while (!Text.empty())
		{
			const std::uint8_t Byte = std::uint8_t(Text[0]);
			const bool bPlain = Byte >= 0x20 && Byte < 0x7f && (Byte != '\\' || Backslash == EBackslash::Keep);
			std::size_t Length = bPlain ? 1 : Byte >= 0x80 ? PrintableSequenceLength(Text) : 0;
			if (Length > 0) Out.append(Text.substr(0, Length));
			else
			{
				char Escape[5];
				std::snprintf(Escape, sizeof(Escape), "\\x%02X", Byte);
				Out.append(Escape, 4);
				Length = 1;
			}
			Text.remove_prefix(Length);
		}
	}

	// Text as Append writes it.
	inline std::string Printable(std::string_view Text, EBackslash Backslash)
	{
		std::string Out;
		Append(Out, Text, Backslash);
		return Out;
	}
}
