#include "Logging/LogMacros.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogModuleManager)

void FLog::Write(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	static const char* const Labels[] = {"", "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose"};
	if (Verbosity > Category.DefaultVerbosity && Verbosity != ELogVerbosity::Fatal) return;
	std::fprintf(stderr, "%s: %s: ", Category.Name, Labels[Verbosity]);
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	if (Verbosity == ELogVerbosity::Fatal)
	{
		std::fflush(stderr);
		std::abort();
	}
}
