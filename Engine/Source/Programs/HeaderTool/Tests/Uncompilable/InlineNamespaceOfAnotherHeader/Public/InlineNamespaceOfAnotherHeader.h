#pragma once

#include "CoreMinimal.h"
#include "ProbeInlineNamespaces.h"
#include "InlineNamespaceOfAnotherHeader.generated.h"

// An inline namespace that HeaderTool cannot see: each type's macro stops the build at its line.
PROBE_VERSION_BEGIN

USTRUCT()
struct FVersioned
{
	GENERATED_BODY()
};

UENUM()
enum class EVersioned : uint8
{
	First
};

PROBE_VERSION_END
