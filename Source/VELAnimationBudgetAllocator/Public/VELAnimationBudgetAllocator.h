#pragma once

#include "CoreMinimal.h"
#include "Subsystems/WorldSubsystem.h"
#include "VELAnimationBudgetAllocator.generated.h"

// The game's animation budget allocator of a world.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATIONBUDGETALLOCATOR_API UVELAnimationBudgetAllocator : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UVELAnimationBudgetAllocator();
};
