/*
 * Text is either an empty array or characters followed by a zero, and the accessors hide that
 * difference from callers. Appending in its various forms ends in Append on a view with an
 * explicit length, and the + operators build on it by extending a copy. Both == operators go
 * through Equals with case ignored, whereas a direct call of Equals respects case unless told
 * otherwise.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <string_view>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase
	};
}

// A string of UTF-8 characters held in a TArray with a terminating zero while
// not empty. Comparison with == ignores case, as everywhere in the engine.
class CORE_API FString
{
public:
	FString() = default;
	// A null pointer becomes the empty string here, since a string_view must not be made from
	// null.
	FString(const TCHAR* Text) : FString(std::string_view(Text ? Text : "")) {}
	FString(std::string_view Text);

	// An empty array has no terminator to point at, so a literal stands in; otherwise the pointer
	// lasts only until the string changes.
	const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : ""; }
	std::string_view View() const { return std::string_view(**this, size_t(Len())); }
	// The terminator is not counted: "abc" fills four elements and gives 3, while an empty array
	// gives 0 rather than -1.
	int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	bool IsEmpty() const { return Len() == 0; }
	void Empty() { Data.Empty(); }
	TCHAR operator[](int32 Index) const { return Data[Index]; }

	FString& Append(std::string_view Text);
	FString& operator+=(std::string_view Text) { return Append(Text); }
	FString& operator+=(const FString& Text) { return Append(Text.View()); }
	// Unlike the constructor, this needs a non-null Text.
	FString& operator+=(const TCHAR* Text) { return Append(std::string_view(Text)); }
	// The length of 1 is passed explicitly because no zero follows the lone character.
	FString& operator+=(TCHAR Character) { return Append(std::string_view(&Character, 1)); }
	friend FString operator+(const FString& A, std::string_view B)
	{
		FString Result(A);
		Result += B;
		return Result;
	}
	friend FString operator+(const FString& A, const FString& B) { return A + B.View(); }
	friend FString operator+(const FString& A, const TCHAR* B) { return A + std::string_view(B); }
	friend FString operator+(const TCHAR* A, const FString& B)
	{
		FString Result(A);
		Result += B;
		return Result;
	}

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	bool operator==(const FString& Other) const { return Equals(Other, ESearchCase::IgnoreCase); }
	// The temporary FString lets a null Other compare as the empty string.
	bool operator==(const TCHAR* Other) const { return Equals(FString(Other), ESearchCase::IgnoreCase); }
	bool operator<(const FString& Other) const;
	bool StartsWith(std::string_view Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(std::string_view Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 Find(std::string_view Needle, int32 StartIndex = 0) const;
	bool Contains(std::string_view Needle) const { return Find(Needle) >= 0; }
	FString Left(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	FString ToLower() const;

	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString FromInt(int64 Value);

	// Because == ignores case, spellings that differ only in case need the same hash for set and
	// map lookups to find them.
	friend uint32 GetTypeHash(const FString& Text);

private:
	TArray<TCHAR> Data;
};

CORE_API uint32 GetTypeHash(const FString& Text);
