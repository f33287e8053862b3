#pragma once

#include "CoreMinimal.h"
#include "RootPrerequisiteRegisteredHandle.generated.h"

class USkeletalMeshComponentBudgeted;

// A budgeted mesh registered as the root prerequisite of others.
USTRUCT(BlueprintType)
struct FRootPrerequisiteRegisteredHandle
{
	GENERATED_BODY()

	VELANIMATIONBUDGETALLOCATOR_API FRootPrerequisiteRegisteredHandle();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "RootPrerequisiteRegisteredHandle")
	USkeletalMeshComponentBudgeted* RootPrerequisite;
};
