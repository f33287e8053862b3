#include "PropertyValueText.h"
#include "Misc/PrintableText.h"
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace
{
	// Where a float's sign, quiet bit and payload are.
	template <typename T>
	struct TFloatLayout
	{
		using FBits = std::conditional_t<sizeof(T) == 4, uint32, uint64>;
		static constexpr int MantissaBits = std::numeric_limits<T>::digits - 1;
		static constexpr FBits Sign = FBits(1) << (sizeof(T) * 8 - 1);
		static constexpr FBits Quiet = FBits(1) << (MantissaBits - 1);
		static constexpr FBits Payload = Quiet - 1;
		static constexpr FBits Exponent = ~Sign & ~(Quiet | Payload);
	};

	bool StartsWithNoCase(std::string_view Text, std::string_view Start)
	{
		return Text.size() >= Start.size() && strncasecmp(Text.data(), Start.data(), Start.size()) == 0;
	}

	std::string_view WithoutSign(std::string_view Text)
	{
		return Text.substr(!Text.empty() && (Text[0] == '-' || Text[0] == '+') ? 1 : 0);
	}

	bool IsNaNWord(std::string_view Text)
	{
		const std::string_view Unsigned = WithoutSign(Text);
		return StartsWithNoCase(Unsigned, "nan") || StartsWithNoCase(Unsigned, "snan");
	}

	// What NaNText writes, in any case; a payload only in hexadecimal, as written.
	template <typename T>
	bool ParseNaN(std::string_view Text, T& OutValue)
	{
		using FLayout = TFloatLayout<T>;
		typename FLayout::FBits Bits = FLayout::Exponent | (Text[0] == '-' ? FLayout::Sign : 0);
		std::string_view Rest = WithoutSign(Text);
		const bool bSignaling = StartsWithNoCase(Rest, "snan");
		Rest.remove_prefix(bSignaling ? 4 : 3);
		typename FLayout::FBits Payload = 0;
		if (!Rest.empty())
		{
			if (!StartsWithNoCase(Rest, "(0x") || Rest.back() != ')') return false;
			const char* const Last = Rest.data() + Rest.size() - 1;
			const std::from_chars_result Result = std::from_chars(Rest.data() + 3, Last, Payload, 16);
			if (Result.ec != std::errc() || Result.ptr != Last) return false;
		}
		// A signaling NaN without a payload would be infinity.
		if (Payload > FLayout::Payload || (bSignaling && Payload == 0)) return false;
		OutValue = std::bit_cast<T>(Bits | Payload | (bSignaling ? 0 : FLayout::Quiet));
		return true;
	}
}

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
		// The C library's reading of a NaN's payload varies and drops a signaling one.
		if (IsNaNWord(Text)) return ParseNaN(Text, OutValue);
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

	template <typename T>
	FString NaNText(T Value)
	{
		using FLayout = TFloatLayout<T>;
		const typename FLayout::FBits Bits = std::bit_cast<typename FLayout::FBits>(Value);
		const unsigned long long Payload = Bits & FLayout::Payload;
		FString Text = (Bits & FLayout::Sign) ? "-" : "";
		Text += (Bits & FLayout::Quiet) ? "nan" : "snan";
		if (Payload || !(Bits & FLayout::Quiet)) Text += FString::Printf("(0x%llx)", Payload);
		return Text;
	}
	template FString NaNText<float>(float Value);
	template FString NaNText<double>(double Value);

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
		return FString(PrintableText::Printable(Text, PrintableText::EBackslash::Keep));
	}

	FString EnumValueText(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		return Index >= 0 ? Enum->GetNameStringByIndex(Index) : FString::FromInt(Value);
	}
}
