// A vendor's macro that the header hides for its body and gives back at its end,
// and a member under a macro hidden and given back before it: the registry
// describes what the compiler compiles, and the compiler's reading of the
// header's conditions leaves the body's macros as the header set them.
#pragma once

#include "CoreMinimal.h"
#include "PushedMacroProbeVendor.h"
#define FIXTURE_PUSHED_WIDE 1
#pragma push_macro("PushedProbeWidth")
#undef PushedProbeWidth
#include "PushedMacroProbe.generated.h"

USTRUCT()
struct FPushedMacroProbe
{
	GENERATED_BODY()

#pragma push_macro("FIXTURE_PUSHED_WIDE")
#undef FIXTURE_PUSHED_WIDE
#define FIXTURE_PUSHED_WIDE 0
#pragma pop_macro("FIXTURE_PUSHED_WIDE")
#if FIXTURE_PUSHED_WIDE
	UPROPERTY()
	int64 Wide = 0;
#endif

	UPROPERTY()
	int32 Narrow = 0;

	int32 PushedProbeWidth() const { return Narrow; }
};

#pragma pop_macro("PushedProbeWidth")
