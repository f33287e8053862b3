// A default that the module's build overrides (its CMakeLists.txt), ahead of
// the header's own "#pragma once": no include guard.
#ifndef FIXTURE_WITH_EXTRA
#define FIXTURE_WITH_EXTRA 1
#endif

#pragma once

#include "CoreMinimal.h"
#include "FixtureBuildSettings.h"
#include "BuildDefinedProbeConfig.h"
#include "BuildDefinedProbe.generated.h"

// Each member under a default of its own header, of the module's config header
// or of its dependency's, which the build sets otherwise.
USTRUCT()
struct FBuildDefinedProbe
{
	GENERATED_BODY()

#if FIXTURE_WITH_EXTRA
	UPROPERTY()
	int32 Extra = 0;
#endif
#if !FIXTURE_WITH_EXTRA
	UPROPERTY()
	int32 Kept = 0;
#endif
#if !FIXTURE_WITH_WEIGHT
	UPROPERTY()
	int32 Light = 0;
#endif
#if !FIXTURE_WITH_LEVEL
	UPROPERTY()
	int32 Flat = 0;
#endif

	// Every unit's compiler reads these as HeaderTool does: macros that the
	// header defines, and defines again, after its generated include, and a
	// branch that neither reads inside one that both read.
#define FIXTURE_HEAVY !FIXTURE_WITH_WEIGHT
#define FIXTURE_PASS 1
#if FIXTURE_HEAVY && FIXTURE_PASS == 1
	UPROPERTY()
	int32 Heavy = 0;
#endif
#undef FIXTURE_PASS
#define FIXTURE_PASS 2
#if !FIXTURE_WITH_EXTRA
#if FIXTURE_WITH_WEIGHT
	UPROPERTY()
	int32 Never = 0;
#endif
#endif
};
