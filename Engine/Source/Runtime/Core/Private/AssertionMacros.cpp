#include "CoreTypes.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug::AssertFailed(const char* Expression, const char* File, int Line, const char* Format, ...)
{
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	std::fflush(stderr);
	std::abort();
}

void FDebug::Fatal(const char* Format, ...)
{
	std::fputs("Fatal error: ", stderr);
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	std::fflush(stderr);
	std::abort();
}

bool FDebug::EnsureFailed(const char* Expression, const char* File, int Line)
{
	std::fprintf(stderr, "Ensure condition failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
	return false;
}
