#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "SleepingAnimInstance.h"
#include "FixtureSleepingAnimInstance.generated.h"

// Derives from the sleeping animation instance and holds and takes montage
// descriptors, the way the character modules' animation instances do.
UCLASS(Blueprintable)
class ANIMTOOLKITFIXTURES_API UFixtureSleepingAnimInstance : public USleepingAnimInstance
{
	GENERATED_BODY()

public:
	UFixtureSleepingAnimInstance();

	UPROPERTY(EditAnywhere, Category = "FixtureSleepingAnimInstance")
	FAnimationMontageDescriptor Montage;

	UPROPERTY(EditAnywhere, Category = "FixtureSleepingAnimInstance")
	int32 Level;

	// How many tags the descriptor it was handed holds, and its identifier in OutMontageID.
	UFUNCTION(BlueprintCallable)
	int32 CountTags(FAnimationMontageDescriptor descriptor, FName& OutMontageID) const;
};
