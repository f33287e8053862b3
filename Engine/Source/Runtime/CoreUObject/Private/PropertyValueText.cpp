#include "PropertyValueText.h"
#include <cerrno>
#include <cmath>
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
			if (errno || End != *Word + Word.Len() || Value > Max) return false;
			OutValue = int64(Value);
			return true;
		}
		const long long Value = std::strtoll(*Word, &End, Base);
		const long long Max = Size >= 8 ? std::numeric_limits<long long>::max() : (1ll << (Size * 8 - 1)) - 1;
		// Up to the end of the word: a character the conversion stops at (a zero inside the word) is not a number.
		if (errno || End != *Word + Word.Len() || Value > Max || Value < -Max - 1) return false;
		OutValue = Value;
		return true;
	}

	template <typename T>
	bool ParseFloat(std::string_view Text, T& OutValue)
	{
		const FString Word(Text);
		if (Word.IsEmpty() || IsSpace(Word[0])) return false;
		char* End = nullptr;
		errno = 0;
		// Read as the type itself: a float read through a double may round twice.
		T Value;
		if constexpr (std::is_same_v<T, float>) Value = std::strtof(*Word, &End);
		else Value = std::strtod(*Word, &End);
		if (End != *Word + Word.Len()) return false;
		// Too large a number comes back as infinity, too small a one as zero: neither is
		// what was written. A number that only loses precision (a subnormal) is taken.
		if (errno == ERANGE && (std::isinf(Value) || Value == 0)) return false;
		OutValue = Value;
		return true;
	}
	template bool ParseFloat<float>(std::string_view Text, float& OutValue);
	template bool ParseFloat<double>(std::string_view Text, double& OutValue);

	bool ParseBool(std::string_view Text, bool& OutValue)
	{
		const FString Word(Text);
		// Compared as C strings: a zero inside the word would end it early.
		if (Word.View().find('\0') != std::string_view::npos) return false;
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
		int64 Number = 0;
		if (!ParseInteger(Text, bUnsigned, Size, Number) || !Enum->IsValidEnumValueOrBitfield(Number)) return false;
		OutValue = Number;
		return true;
	}


	FString Printable(std::string_view Text)
	{
		FString Out;
		for (const char Character : Text)
		{
			if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7f)
				Out += FString::Printf("\\x%02x", unsigned(static_cast<unsigned char>(Character)));
			else Out += Character;
		}
		return Out;
	}

	FString EnumValueText(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		return Index >= 0 ? Enum->GetNameStringByIndex(Index) : FString::FromInt(Value);
	}
}
