#pragma once

#include "CoreMinimal.h"
#include "MacroBracketsProbe.generated.h"

// Brackets that a macro opens and the header closes: the compiler pairs them
// after expansion, and so does HeaderTool.
#define MACRO_BRACKETS_PROBE_BEGIN namespace MacroBracketsProbeNs {
#define MACRO_BRACKETS_PROBE_FN(Name) inline int Name() {

MACRO_BRACKETS_PROBE_BEGIN
inline int Helper() { return 1; }
}

USTRUCT()
struct HEADERTOOLFIXTURES_API FMacroBracketsProbe
{
	GENERATED_BODY()

	MACRO_BRACKETS_PROBE_FN(Get)
		return First;
	}

	UPROPERTY()
	int32 First = 0;

	UPROPERTY()
	int32 Second = 0;
};
