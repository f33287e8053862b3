#pragma once

#include "Diagnostics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ETokenKind : uint8_t
{
	Identifier,
	Number,
	String,
	Char,
	Punct,
	End,
};

// Text views into the header's source, which outlives the tokens.
struct FToken
{
	std::string_view Text;
	uint32_t Line = 0;
	uint32_t Column = 0;
	ETokenKind Kind = ETokenKind::End;

	bool IsWord(std::string_view Word) const { return Kind == ETokenKind::Identifier && Text == Word; }
	bool IsPunct(char Char) const { return Kind == ETokenKind::Punct && Text.size() == 1 && Text[0] == Char; }
	bool IsPunct(std::string_view Punct) const { return Kind == ETokenKind::Punct && Text == Punct; }
	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	FSourceLocation Location() const { return {Line, Column}; }
};

struct FLexError
{
	FSourceLocation Location;
	std::string Message;
};

struct FLexResult
{
	// Always ends with an End token placed at the end of the text.
	std::vector<FToken> Tokens;
	std::optional<FLexError> Error;
};

// Comments and preprocessor lines are dropped; everything else becomes tokens.
// Punctuation is one character per token except "::", so that ">>" closing two
// template argument lists needs no splitting.
FLexResult LexHeader(std::string_view Text);
// The same, into a result whose token storage is reused from call to call.
void LexHeader(std::string_view Text, FLexResult& Result);
