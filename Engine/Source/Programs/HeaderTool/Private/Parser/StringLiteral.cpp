/*
 * Turns the spelling of string and character literals into the text they stand for. Both decoding
 * functions strip the prefix and quotes and pass the rest to DecodeQuoted, which removes line
 * splices before it hands each backslash to DecodeEscape; raw strings skip that path. A failure
 * travels up as an empty optional with its reason in OutError. Callers pass a whole token, since
 * its last character is taken as the closing quote.
 */
#include "StringLiteral.h"

#include <algorithm>
#include <cstdint>

namespace
{
	std::string WithoutLineSplices(std::string_view Body)
	{
		std::string Text;
		Text.reserve(Body.size());
		for (size_t Index = 0; Index < Body.size(); ++Index)
		{
			// A substr that starts at the very end gives an empty view and does not throw, so a
			// final backslash is simply copied.
			if (Body[Index] == '\\' && Body.substr(Index + 1, 1) == "\n") { ++Index; }
			else if (Body[Index] == '\\' && Body.substr(Index + 1, 2) == "\r\n") { Index += 2; }
			else { Text += Body[Index]; }
		}
		return Text;
	}

	int DigitValue(char Char, unsigned Base)
	{
		// 99 lies above both bases in use, so a character that is no digit fails the range test
		// below, as '8' does in base 8.
		const int Value = Char >= '0' && Char <= '9' ? Char - '0'
			: Char >= 'a' && Char <= 'f'             ? Char - 'a' + 10
			: Char >= 'A' && Char <= 'F'             ? Char - 'A' + 10
													 : 99;
		return Value < int(Base) ? Value : -1;
	}

	void AppendUtf8(std::string& Text, uint32_t CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Text += char(CodePoint);
			return;
		}
		// Extra counts the bytes after the lead byte. For U+20AC it is 2: the lead is 0xE0 | 0x2 =
		// 0xE2, then the loop adds 0x82 and 0xAC.
		const int Extra = CodePoint < 0x800 ? 1 : CodePoint < 0x10000 ? 2 : 3;
		static constexpr unsigned char Lead[] = {0xC0, 0xE0, 0xF0};
		Text += char(Lead[Extra - 1] | (CodePoint >> (6 * Extra)));
		for (int Shift = 6 * (Extra - 1); Shift >= 0; Shift -= 6) { Text += char(0x80 | ((CodePoint >> Shift) & 0x3F)); }
	}

	char SimpleEscape(char Char)
	{
		switch (Char)
		{
		case 'n': return '\n';
		case 't': return '\t';
		case 'r': return '\r';
		case 'a': return '\a';
		case 'b': return '\b';
		case 'f': return '\f';
		case 'v': return '\v';
		default: return Char; // \\ \" \' \? and what compilers take as the character itself
		}
	}

	// Decodes the escape that starts after the backslash at Body[Index]; leaves
	// Index on its last character.
	bool DecodeEscape(std::string_view Body, size_t& Index, bool bWide, std::string& Text, std::string& OutError)
	{
		const size_t Start = Index;
		// The caller makes sure that a character follows the backslash.
		const char Kind = Body[++Index];
		unsigned Base = 0;
		size_t MaxDigits = 0;
		// Hex escapes take as many digits as follow. Index steps past the letter here, but stays
		// put for an octal escape, whose first character is already a digit.
		if (Kind == 'x') { Base = 16, MaxDigits = ~size_t(0), ++Index; }
		else if (Kind == 'u' || Kind == 'U') { Base = 16, MaxDigits = Kind == 'u' ? 4 : 8, ++Index; }
		else if (DigitValue(Kind, 8) >= 0) { Base = 8, MaxDigits = 3; }
		else
		{
			Text += SimpleEscape(Kind);
			return true;
		}
		uint64_t Value = 0;
		size_t Digits = 0;
		for (; Index < Body.size() && Digits < MaxDigits && DigitValue(Body[Index], Base) >= 0; ++Index, ++Digits)
		{
			// Capped just above 32 bits, which every range check below rejects; a long run of hex
			// digits could otherwise wrap round to a valid value.
			Value = std::min<uint64_t>(Value * Base + uint64_t(DigitValue(Body[Index], Base)), 0x1'0000'0000u);
		}
		// The loop stopped one past the last digit, and the caller's own loop will step forward
		// again.
		--Index;
		const std::string Escape(Body.substr(Start, Index + 1 - Start));
		const bool bCharacterName = Kind == 'u' || Kind == 'U';
		if (Digits == 0 || (bCharacterName && Digits != MaxDigits))
		{
			OutError = "malformed escape '" + Escape + "' in a string literal";
			return false;
		}
		if (bCharacterName || bWide)
		{
			// Surrogates, 0xD800 to 0xDFFF, are no characters by themselves, and Unicode ends at
			// 0x10FFFF.
			if (Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF))
			{
				OutError = "escape '" + Escape + "' names no character";
				return false;
			}
			AppendUtf8(Text, uint32_t(Value));
		}
		else if (Value > 0xFF)
		{
			// A narrow escape stands for one byte: "\xE9" adds the byte 0xE9 as it is, where
			// L"\xE9" adds the UTF-8 pair 0xC3 0xA9.
			OutError = "escape '" + Escape + "' is out of range for a character";
			return false;
		}
		else { Text += char(Value); }
		return true;
	}
} // namespace

std::string_view EncodingPrefix(std::string_view Literal)
{
	std::string_view Prefix = Literal.substr(0, Literal.find_first_of("\"'"));
	// LR"(x)" gives "L" and a plain R"(x)" gives an empty prefix.
	if (Prefix.ends_with('R')) { Prefix.remove_suffix(1); }
	return Prefix;
}

namespace
{
	// Between the quotes of a literal that is not raw.
	std::optional<std::string> DecodeQuoted(std::string_view Quoted, bool bWide, std::string& OutError)
	{
		// Most literals hold no backslash, so neither a splice nor an escape.
		if (Quoted.find('\\') == std::string_view::npos) { return std::string(Quoted); }
		const std::string Body = WithoutLineSplices(Quoted);
		std::string Text;
		Text.reserve(Body.size());
		for (size_t Index = 0; Index < Body.size(); ++Index)
		{
			if (Body[Index] != '\\' || Index + 1 == Body.size()) { Text += Body[Index]; }
			else if (!DecodeEscape(Body, Index, bWide, Text, OutError)) { return std::nullopt; }
		}
		return Text;
	}

	bool IsWidePrefix(std::string_view Prefix)
	{
		// "u8" is left out: its literals are made of bytes, so their numeric escapes follow the
		// narrow rule.
		return Prefix == "L" || Prefix == "u" || Prefix == "U";
	}
} // namespace

std::optional<std::string> DecodeStringLiteral(std::string_view Literal, std::string& OutError, bool bWide)
{
	const size_t Open = Literal.find('"');
	if (Open == std::string_view::npos || Literal.size() < Open + 2) { return std::string(Literal); }
	if (Literal.substr(0, Open).ends_with('R'))
	{
		// A delimiter cannot contain parentheses, so the first '(' and the last ')' enclose the
		// text: R"x(a)b)x" gives "a)b".
		const size_t Paren = Literal.find('(', Open);
		const size_t CloseParen = Literal.rfind(')');
		return std::string(Literal.substr(Paren + 1, CloseParen - Paren - 1));
	}
	const std::string_view Quoted = Literal.substr(Open + 1, Literal.size() - Open - 2);
	return DecodeQuoted(Quoted, bWide || IsWidePrefix(EncodingPrefix(Literal)), OutError);
}

std::optional<std::string> DecodeCharacterLiteral(std::string_view Literal, std::string& OutError)
{
	const size_t Open = Literal.find('\'');
	const bool bWide = IsWidePrefix(EncodingPrefix(Literal));
	std::optional<std::string> Text = DecodeQuoted(Literal.substr(Open + 1, Literal.size() - Open - 2), bWide, OutError);
	if (!Text) { return std::nullopt; }
	// A wide literal's character takes several bytes of UTF-8; a narrow one's one byte.
	const size_t Characters =
		bWide ? std::count_if(Text->begin(), Text->end(), [](char Char) { return (Char & 0xC0) != 0x80; }) : Text->size();
	if (Characters != 1)
	{
		OutError =
			Characters == 0 ? "empty character literal" : "character literal " + std::string(Literal) + " holds more than one character";
		return std::nullopt;
	}
	return Text;
}
