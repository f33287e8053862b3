/*
 * Reports failed checks on stderr: an assertion or fatal error formats its message, prints it and
 * aborts the process, while a failed ensure prints and returns false, so execution continues.
 */
#include "CoreTypes.h"
#include "PrintableLine.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug::AssertFailed(const char* Expression, const char* File, int Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatPrintableLine(Format, Args);
	va_end(Args);
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n%s\n", Expression, File, Line, Message.c_str());
	// abort() need not flush stdio streams, so the message is flushed first.
	std::fflush(stderr);
	std::abort();
}

void FDebug::Fatal(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatPrintableLine(Format, Args);
	va_end(Args);
	std::fprintf(stderr, "Fatal error: %s\n", Message.c_str());
	std::fflush(stderr);
	std::abort();
}

bool FDebug::EnsureFailed(const char* Expression, const char* File, int Line)
{
	std::fprintf(stderr, "Ensure condition failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
	return false;
}
