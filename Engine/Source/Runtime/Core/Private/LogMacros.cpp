/*
 * Writes a log message to stderr as one line with its category and level; a fatal one then aborts
 * the process.
 */
#include "Logging/LogMacros.h"
#include "PrintableLine.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogModuleManager)

void FLog::Write(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	static const char* const Labels[] = {"", "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose"};
	// Labels is indexed by verbosity: in a category set to Display (4), Log (5) is dropped.
	if (Verbosity > Category.DefaultVerbosity && Verbosity != ELogVerbosity::Fatal) return;
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatPrintableLine(Format, Args);
	va_end(Args);
	std::fprintf(stderr, "%s: %s: %s\n", Category.Name, Labels[Verbosity], Message.c_str());
	if (Verbosity == ELogVerbosity::Fatal)
	{
		std::fflush(stderr);
		std::abort();
	}
}
