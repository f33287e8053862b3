/*
 * Wraps a component pointer in a reflected struct that Blueprints can hold and pass around.
 */
#pragma once

#include "CoreMinimal.h"
#include "SkeletalMeshComponentData.generated.h"

class UVELSkeletalMeshComponentBudgeted;

// One budgeted mesh the allocator looks after.
USTRUCT(BlueprintType)
struct FSkeletalMeshComponentData
{
	GENERATED_BODY()

	VELANIMATIONBUDGETALLOCATOR_API FSkeletalMeshComponentData();

	// Transient keeps this out of saved data, so refill it after loading.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "SkeletalMeshComponentData")
	UVELSkeletalMeshComponentBudgeted* SkeletalMeshComponent;
};
