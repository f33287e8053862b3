#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimInstance.generated.h"

// Runs the animation of a skeletal mesh component, inside which every instance
// lives. Instances live only while the game runs, so the class is transient.
UCLASS(Transient, Blueprintable, BlueprintType, HideCategories = AnimInstance, Within = SkeletalMeshComponent)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
