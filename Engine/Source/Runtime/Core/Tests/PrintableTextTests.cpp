#include "Misc/PrintableText.h"
#include <gtest/gtest.h>

TEST(PrintableText, WritesWhatCouldDriveATerminalAsEscapes)
{
	const struct
	{
		std::string_view Text;
		const char* Printable;
	} Cases[] = {
		{"/Script/Pkg.Type", "/Script/Pkg.Type"},
		{"\x1b[2J", "\\x1B[2J"},
		{"tab\there\nnew line\x7f", "tab\\x09here\\x0Anew line\\x7F"},
		{"back\\slash", "back\\x5Cslash"},
		{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
		// A control character past ASCII (the one-byte escape sequence introducer), bytes that are no UTF-8, an overlong form, a surrogate.
		{"\xc2\x9b"
		 "2J",
			"\\xC2\\x9B2J"},
		{"\xff\xfe", "\\xFF\\xFE"},
		{"\xc0\xaf", "\\xC0\\xAF"},
		{"\xed\xa0\x80", "\\xED\\xA0\\x80"},
		{"cut \xe2\x82", "cut \\xE2\\x82"},
	};
	for (const auto& Case : Cases)
	{
		std::string Printable;
		PrintableText::Append(Printable, Case.Text, PrintableText::EBackslash::Escape);
		EXPECT_EQ(Printable, Case.Printable);
	}
	std::string Kept;
	PrintableText::Append(Kept, "escape '\\x1B' for \x1b", PrintableText::EBackslash::Keep);
	EXPECT_EQ(Kept, "escape '\\x1B' for \\x1B");
}
