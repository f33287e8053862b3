#pragma once

#include "Animation/AnimInstance.h"
#include "CoreMinimal.h"
#include "K40SurvivorHuskAnimInstance.generated.h"

class ASurvivor;
class UAnimSequence;

// The animation of a survivor's husk in the K40 security corridor, with its facial animations.
UCLASS(Blueprintable)
class UK40SurvivorHuskAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorHuskAnimInstance();

	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent)
	void InitializeFacialAnimations();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorHuskAnimInstance")
	ASurvivor* OwningSurvivor;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorHuskAnimInstance")
	UAnimSequence* FaceAdditiveInverted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorHuskAnimInstance")
	UAnimSequence* FaceAdditive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorHuskAnimInstance")
	UAnimSequence* FaceIdle;
};
