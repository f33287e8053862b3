#pragma once

#include "UObject/Class.h"
#include <string_view>

// The words of the text form that the saved form shares: numbers, bools and
// enumeration entries. Each parser takes the whole word or fails.
namespace UE::PropertyText
{
	// The characters that end a bare (unquoted) word.
	inline bool IsDelimiter(char Character)
	{
		return Character == ',' || Character == '(' || Character == ')' || Character == '=' || Character == '"';
	}
	inline bool IsSpace(char Character)
	{
		return Character == ' ' || (Character >= '\t' && Character <= '\r');
	}

	// Decimal, or hexadecimal with 0x; fails outside the range of Size bytes.
	bool ParseInteger(std::string_view Text, bool bUnsigned, int32 Size, int64& OutValue);
	// A float or a double as its C++ literal, "inf" and "nan" included; fails where
	// the type cannot hold the number (1e39 for a float, 1e-50 that would be zero).
	// A NaN reads back with the bits NaNText gave it.
	template <typename T>
	bool ParseFloat(std::string_view Text, T& OutValue);
	// A NaN with its sign and payload (the bits below the quiet bit), as IEEE 754
	// writes them: nan, -nan, nan(0x2a), snan(0x1) for a signaling one.
	template <typename T>
	FString NaNText(T Value);
	// True, False and their synonyms (yes, on, 1...), in any case.
	bool ParseBool(std::string_view Text, bool& OutValue);
	// An entry of Enum by name, with or without its qualifier, or a number that is
	// an entry's value (or a combination of bit flags) and that the enumeration's
	// underlying type (unsigned or not, of Size bytes) holds.
	bool ParseEnumValue(const UEnum* Enum, std::string_view Text, bool bUnsigned, int32 Size, int64& OutValue);
	// The entry's name without its qualifier, or the number for a value no entry has.
	FString EnumValueText(const UEnum* Enum, int64 Value);
	// Text for a message: control characters (a zero inside a word) and bytes that
	// are no UTF-8 written as \xNN, as PrintableText writes them.
	FString Printable(std::string_view Text);
}
