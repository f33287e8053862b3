/*
 * UE_LOG turns a category, a bare verbosity name and a printf-style message into one call of
 * FLog::Write. Categories are global objects, declared extern for sharing or defined static for a
 * single source file.
 */
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose
	};
}

struct FLogCategory
{
	const char* Name;
	ELogVerbosity::Type DefaultVerbosity;
};

struct CORE_API FLog
{
	// Writes one line to the standard error; a Fatal line stops the process.
	static void Write(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
		__attribute__((format(printf, 3, 4)));
};

// Default and Compile are not used in the expansion; the level comes from the definition, which
// for DEFINE_LOG_CATEGORY is Log.
#define DECLARE_LOG_CATEGORY_EXTERN(Name, Default, Compile) extern FLogCategory Name;
#define DEFINE_LOG_CATEGORY(Name) FLogCategory Name{#Name, ELogVerbosity::Log};
#define DEFINE_LOG_CATEGORY_STATIC(Name, Default, Compile) static FLogCategory Name{#Name, ELogVerbosity::Default};
#define UE_LOG(Category, Verbosity, Format, ...) FLog::Write(Category, ELogVerbosity::Verbosity, Format __VA_OPT__(, ) __VA_ARGS__)

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All)
