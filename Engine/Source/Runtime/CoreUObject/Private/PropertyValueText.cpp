#include "PropertyValueText.h"
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace UE::PropertyText
{
	bool ParseInteger(std::string_view Text, bool bUnsigned, int32 Size, int64& OutValue)
	{
		const FString Word(Text);
		if (Word.IsEmpty() || IsSpace(Word[0])) return false;
		// A leading zero does not make a number octal.
		const std::string_view Digits = Text.substr(Text[0] == '-' || Text[0] == '+' ? 1 : 0);
		const int Base = Digits.size() > 2 && Digits[0] == '0' && (Digits[1] == 'x' || Digits[1] == 'X') ? 16 : 10;
		char* End = nullptr;
		errno = 0;
		if (bUnsigned)
		{
			if (Word[0] == '-') return false;
			const unsigned long long Value = std::strtoull(*Word, &End, Base);
			const unsigned long long Max = Size >= 8 ? std::numeric_limits<unsigned long long>::max() : (1ull << (Size * 8)) - 1;
			if (errno || *End || Value > Max) return false;
			OutValue = int64(Value);
			return true;
		}
		const long long Value = std::strtoll(*Word, &End, Base);
		const long long Max = Size >= 8 ? std::numeric_limits<long long>::max() : (1ll << (Size * 8 - 1)) - 1;
		if (errno || *End || Value > Max || Value < -Max - 1) return false;
		OutValue = Value;
		return true;
	}

	bool ParseBool(std::string_view Text, bool& OutValue)
	{
		const FString Word(Text);
		for (const char* True : {"true", "1", "yes", "on"})
		{
			if (strcasecmp(*Word, True) != 0) continue;
			OutValue = true;
			return true;
		}
		for (const char* False : {"false", "0", "no", "off"})
		{
			if (strcasecmp(*Word, False) != 0) continue;
			OutValue = false;
			return true;
		}
		return false;
	}

	bool ParseEnumValue(const UEnum* Enum, std::string_view Text, bool bUnsigned, int32 Size, int64& OutValue)
	{
		const FName Name = FName::Find(Text);
		const FString Word(Text);
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			if ((!Name.IsNone() && Enum->GetNameByIndex(Index) == Name) || Enum->GetNameStringByIndex(Index) == Word)
			{
				OutValue = Enum->GetValueByIndex(Index);
				return true;
			}
		}
		// A value that no entry names (a zeroed field of an enumeration that starts at 1) is kept as its number.
		return ParseInteger(Text, bUnsigned, Size, OutValue);
	}

	FString EnumValueText(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		return Index >= 0 ? Enum->GetNameStringByIndex(Index) : FString::FromInt(Value);
	}
}
