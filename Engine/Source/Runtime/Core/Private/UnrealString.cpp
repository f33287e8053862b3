/*
 * Implements a string over an array of characters that ends in a terminating zero when it holds
 * text. Building goes through Append or Printf, which size the array for that zero, while
 * comparisons and searches work on views that carry their own length. Ignoring case means folding
 * one byte at a time with tolower, so multi-byte characters are not folded as units.
 */
#include "Containers/UnrealString.h"
#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace
{
	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size()) return false;
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			// The cast matters: tolower is undefined for negative values other than EOF, which a
			// plain char can hold.
			if (std::tolower((unsigned char)A[Index]) != std::tolower((unsigned char)B[Index])) return false;
		}
		return true;
	}
}

FString::FString(std::string_view Text)
{
	Append(Text);
}

FString& FString::Append(std::string_view Text)
{
	if (Text.empty()) return *this;
	const int32 OldLen = Len();
	// Adding "de" to "abc" sizes the array to 6: the copy starts at 3, over the old terminator,
	// and the new one lands at 5.
	Data.SetNum(OldLen + int32(Text.size()) + 1);
	FMemory::Memcpy(Data.GetData() + OldLen, Text.data(), Text.size());
	Data[Data.Num() - 1] = 0;
	return *this;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? View() == Other.View() : EqualsIgnoreCase(View(), Other.View());
}

bool FString::operator<(const FString& Other) const
{
	// Orders without regard to case: "abc" comes before "ABD", a prefix before the longer text,
	// and "abc" and "ABC" are neither less than the other.
	const std::string_view A = View(), B = Other.View();
	for (size_t Index = 0; Index < A.size() && Index < B.size(); ++Index)
	{
		const int Left = std::tolower((unsigned char)A[Index]), Right = std::tolower((unsigned char)B[Index]);
		if (Left != Right) return Left < Right;
	}
	return A.size() < B.size();
}

bool FString::StartsWith(std::string_view Prefix, ESearchCase::Type SearchCase) const
{
	const std::string_view Text = View();
	if (Prefix.size() > Text.size()) return false;
	const std::string_view Head = Text.substr(0, Prefix.size());
	return SearchCase == ESearchCase::CaseSensitive ? Head == Prefix : EqualsIgnoreCase(Head, Prefix);
}

bool FString::EndsWith(std::string_view Suffix, ESearchCase::Type SearchCase) const
{
	const std::string_view Text = View();
	if (Suffix.size() > Text.size()) return false;
	const std::string_view Tail = Text.substr(Text.size() - Suffix.size());
	return SearchCase == ESearchCase::CaseSensitive ? Tail == Suffix : EqualsIgnoreCase(Tail, Suffix);
}

int32 FString::Find(std::string_view Needle, int32 StartIndex) const
{
	// A start past the end finds nothing and gives -1.
	const size_t Found = View().find(Needle, size_t(StartIndex));
	return Found == std::string_view::npos ? -1 : int32(Found);
}

FString FString::Left(int32 Count) const
{
	return FString(View().substr(0, size_t(Count < 0 ? 0 : Count)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// substr throws when the start lies beyond the text, so that case returns early. A count that
	// runs past the end is cut short.
	if (Start >= Len()) return FString();
	return FString(View().substr(size_t(Start), size_t(Count < 0 ? 0 : Count)));
}

FString FString::ToLower() const
{
	FString Result(*this);
	for (int32 Index = 0; Index < Result.Len(); ++Index) { Result.Data[Index] = TCHAR(std::tolower((unsigned char)Result.Data[Index])); }
	return Result;
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	va_list Copy;
	va_copy(Copy, Args);
	// Needed leaves out the terminator, hence the + 1 below. An empty result or a formatting error
	// returns an empty string.
	const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	FString Result;
	if (Needed > 0)
	{
		Result.Data.SetNum(Needed + 1);
		std::vsnprintf(Result.Data.GetData(), size_t(Needed) + 1, Format, Args);
	}
	va_end(Args);
	return Result;
}

FString FString::FromInt(int64 Value)
{
	return Printf("%lld", (long long)Value);
}

uint32 GetTypeHash(const FString& Text)
{
	// Case-insensitive, like equality.
	uint32 Hash = 2166136261u;
	// Folds case as EqualsIgnoreCase does, so spellings that differ only in case hash alike.
	for (const char Character : Text.View()) { Hash = (Hash ^ uint32(std::tolower((unsigned char)Character))) * 16777619u; }
	return Hash;
}
