/*
 * Formats in two passes, one to measure and one to write, then hands the text on to be made
 * printable.
 */
#include "PrintableLine.h"
#include "Misc/PrintableText.h"
#include <cstdio>

std::string FormatPrintableLine(const char* Format, va_list Args)
{
	va_list Copy;
	va_copy(Copy, Args);
	// Measuring uses up the copy, leaving Args unread for the second pass.
	const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	if (Needed <= 0) return {};
	std::string Message(size_t(Needed), '\0');
	std::vsnprintf(Message.data(), Message.size() + 1, Format, Args);
	return PrintableText::Printable(Message, PrintableText::EBackslash::Keep);
}
