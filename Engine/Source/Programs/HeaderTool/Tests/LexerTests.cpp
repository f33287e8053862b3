/*
 * Checks the lexer by giving LexHeader short sources and comparing what comes back: token texts,
 * token positions, or the message and place of an error. The first two tests compare through
 * TokenTexts, which flattens the tokens to one string. The last two read the lexer's result
 * directly, because they need lines, columns and the error itself.
 */
#include "Lexer.h"

#include <gtest/gtest.h>

namespace
{
	// Joins the token texts with single spaces and leaves out the End token, so spacing in the
	// source does not show in the result: "A::B<C<D>> x" gives "A :: B < C < D > > x".
	std::string TokenTexts(std::string_view Source)
	{
		const FLexResult Result = LexHeader(Source);
		// The streamed operand is evaluated only when the expectation fails, so Error is not
		// dereferenced while it is empty.
		EXPECT_FALSE(Result.Error) << Result.Error->Message;
		std::string Texts;
		for (const FToken& Token : Result.Tokens)
		{
			if (Token.Kind != ETokenKind::End)
			{
				Texts += Texts.empty() ? "" : " ";
				Texts += Token.Text;
			}
		}
		return Texts;
	}

	TEST(LexerTest, DropsCommentsAndPreprocessorLines)
	{
		// A # opens a directive only when nothing but blanks, comments or a byte order mark
		// precedes it on its line, so "a # b" keeps it.
		const std::pair<const char*, const char*> Cases[] = {
			{"a // UPROPERTY()\nb", "a b"},
			{"a /* UCLASS() \n */ b", "a b"},
			{"a // continued \\\n still comment\nb", "a b"},
			{"#include \"Dir//Name.h\"\nb", "b"},
			{"  #  define X(Y) \\\n  UPROPERTY() Y\nb", "b"},
			{"#if X /* spans\n lines */ x\nb\n#endif", "b"},
			{"/* lead */ #pragma once\nb", "b"},
			{"\xEF\xBB\xBF#define X UPROPERTY()\nb", "b"},
			{"#define S \"it's\"\nb", "b"},
			{"a # b", "a # b"},
		};
		for (const auto& [Source, Expected] : Cases) { EXPECT_EQ(TokenTexts(Source), Expected) << Source; }
	}

	TEST(LexerTest, KeepsLiteralsWhole)
	{
		// A closing >> stays two tokens, while )" inside the raw string does not end it, since its
		// delimiter is x.
		const std::pair<const char*, const char*> Cases[] = {
			{R"(s = "a \" // not a comment";)", R"(s = "a \" // not a comment" ;)"},
			{R"(c = '\'' ; d = '"';)", R"(c = '\'' ; d = '"' ;)"},
			{"R\"x(a )\" \n b)x\" q", "R\"x(a )\" \n b)x\" q"},
			{R"(u8"t" L'c' TEXT("x"))", R"(u8"t" L'c' TEXT ( "x" ))"},
			{"1'000 0x1e+5 .5f 1.0e-3", "1'000 0x1e+5 .5f 1.0e-3"},
			{"A::B<C<D>> x", "A :: B < C < D > > x"},
		};
		for (const auto& [Source, Expected] : Cases) { EXPECT_EQ(TokenTexts(Source), Expected) << Source; }
	}

	TEST(LexerTest, PositionsCountLinesInsideCommentsLiteralsAndSplices)
	{
		// Lines and columns count from 1 and a tab is one column, so the raw string after the tab
		// is at 5, 2.
		const FLexResult Result = LexHeader("/* one\n two */ a\n#define X \\\n  Y\n\tR\"(x\ny)\" b\nc \\\n d");
		ASSERT_FALSE(Result.Error);
		const std::vector<std::tuple<std::string, uint32_t, uint32_t>> Expected = {
			{"a", 2, 9}, {"R\"(x\ny)\"", 5, 2}, {"b", 6, 5}, {"c", 7, 1}, {"d", 8, 2}, {"", 8, 3}};
		ASSERT_EQ(Result.Tokens.size(), Expected.size());
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			const FToken& Token = Result.Tokens[Index];
			EXPECT_EQ(std::make_tuple(std::string(Token.Text), Token.Line, Token.Column), Expected[Index]) << Index;
		}
	}

	TEST(LexerTest, ReportsUnterminatedConstructsWhereTheyStart)
	{
		// The place is that of the opening construct. With two #if and one #endif, the #endif
		// closes the inner one, so the outer at 1, 1 is reported.
		const std::tuple<const char*, const char*, uint32_t, uint32_t> Cases[] = {
			{"a\n  /* open", "unterminated comment", 2, 3},
			{"x = \"open\ny", "unterminated string literal", 1, 5},
			{"x = 'a", "unterminated character literal", 1, 5},
			{"R\"d(never", "unterminated raw string literal", 1, 1},
			{"a\n #ifdef X\nb", "unterminated #ifdef: missing #endif", 2, 2},
			{"#if 1\n#if 0\n#else\n#endif", "unterminated #if: missing #endif", 1, 1},
			{"#endif", "#endif without #if", 1, 1},
			{"#if X\n#else\n #elif Y\n#endif", "#elif after #else", 3, 2},
		};
		for (const auto& [Source, Message, Line, Column] : Cases)
		{
			const FLexResult Result = LexHeader(Source);
			ASSERT_TRUE(Result.Error) << Source;
			EXPECT_EQ(Result.Error->Message, Message);
			EXPECT_EQ(Result.Error->Location.Line, Line) << Source;
			EXPECT_EQ(Result.Error->Location.Column, Column) << Source;
		}
	}
} // namespace
