#pragma once

#include "Animation/AnimInstance.h"
#include "CoreMinimal.h"
#include "SleepingAnimInstance.generated.h"

class UAnimMontage;

// An animation instance that can sleep while nothing it shows changes.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API USleepingAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	USleepingAnimInstance();

	UFUNCTION(BlueprintCallable)
	void OnMontageStart(UAnimMontage* montage);

	UFUNCTION(BlueprintCallable)
	void SetNeverIdle(bool neverIdle);

	UFUNCTION(BlueprintCallable)
	void Wakeup();
};
