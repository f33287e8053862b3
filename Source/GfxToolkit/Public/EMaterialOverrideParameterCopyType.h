#pragma once

#include "CoreMinimal.h"
#include "EMaterialOverrideParameterCopyType.generated.h"

// Which material parameters a variant material takes over from the one it replaces.
UENUM(BlueprintType)
enum class EMaterialOverrideParameterCopyType : uint8
{
	ChildOverrideOnly = 0,
	HierarchyQuickParamOnly = 1,
	HierarchyAll = 2,
	NoOverride = 3,
};
