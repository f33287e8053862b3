#pragma once

#include "CoreMinimal.h"
#include "VELAnimBudgetAllocatorComponentData.generated.h"

// What the allocator keeps per budgeted component.
USTRUCT(BlueprintType)
struct FVELAnimBudgetAllocatorComponentData
{
	GENERATED_BODY()

	VELANIMATIONBUDGETALLOCATOR_API FVELAnimBudgetAllocatorComponentData();
};
