#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ConditionsReadOtherwise.generated.h"

// HeaderTool reads each condition with the header's default; the compiler gets
// PROBE_OTHERWISE=0 from its command line and reads each the other way. It
// says so at each declaration, or at the first line of a body's branch.
#ifndef PROBE_OTHERWISE
#define PROBE_OTHERWISE 1
#endif
#define PROBE_AS_DEFAULT PROBE_OTHERWISE

UENUM()
enum class EReadOtherwise : uint8
{
	First,
#if !PROBE_OTHERWISE
	Late,
#endif
};

USTRUCT()
struct FReadOtherwiseState
{
	GENERATED_BODY()

#if PROBE_AS_DEFAULT
	UPROPERTY()
	int32 Registered = 0;
#else
	UPROPERTY()
	int32 Unregistered = 0;
#endif
#if PROBE_OTHERWISE
#else
	int32 Padding = 0;
#endif
};

UCLASS()
class UReadOtherwise : public UObject
{
	GENERATED_BODY()

public:
#if !PROBE_OTHERWISE
#if !defined(PROBE_NEVER)
	UFUNCTION()
	void Late();
#endif
#endif
};
