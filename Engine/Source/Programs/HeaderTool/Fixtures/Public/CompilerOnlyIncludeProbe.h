#pragma once

// Includes that the compiler always reads, though HeaderTool does not read the
// branch around them: the structures they declare are held by value.
#if !defined(COMPILER_ONLY_INCLUDE_PROBE_GUARD) // a guard, written as a condition
#define COMPILER_ONLY_INCLUDE_PROBE_GUARD

#include "CoreMinimal.h"
#if CPP
#if 1
#include "AlignedProbe.h"
#endif
#endif
#ifdef CPP
#include "LegalNamesProbe.h"
#endif
#ifdef COMPILER_ONLY_INCLUDE_PROBE_EXTRA
#include "MacroBracketsProbe.h"
#else
#include "MacroBracketsProbe.h"
#endif
#include "CompilerOnlyIncludeProbe.generated.h"

USTRUCT()
struct HEADERTOOLFIXTURES_API FCompilerOnlyIncludeProbe
{
	GENERATED_BODY()

	UPROPERTY()
	FAlignedProbe Aligned;

	UPROPERTY()
	FLegalNamesProbe Names;

	UPROPERTY()
	FMacroBracketsProbe Brackets;
};

#endif
