#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimInstance.generated.h"

// Runs the animation of a skeletal mesh component. Instances live only while the
// game runs, so the class is transient.
UCLASS(Transient, Blueprintable, BlueprintType, HideCategories = AnimInstance)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
