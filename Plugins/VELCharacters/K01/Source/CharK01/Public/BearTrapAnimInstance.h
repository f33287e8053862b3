/*
 * Declares the animation state of a bear trap as four separate flags, with a Blueprint-callable
 * setter for each.
 */
#pragma once

#include "CoreMinimal.h"
#include "SleepingAnimInstance.h"
#include "BearTrapAnimInstance.generated.h"

// The animation instance of a bear trap: the state flags its animation graph reads.
UCLASS(Blueprintable)
class CHARK01_API UBearTrapAnimInstance : public USleepingAnimInstance
{
	GENERATED_BODY()

public:
	// The export macro stands on the class here, not on the constructor alone, so other modules
	// can link against its other functions too.
	UBearTrapAnimInstance();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool KillerHasBearTrapNoDamageModifier() const;

	UFUNCTION(BlueprintCallable)
	void SetContainsSurvivor(bool containsSurvivor);

	UFUNCTION(BlueprintCallable)
	void SetIsBeingCollected(bool isBeingCollected);

	UFUNCTION(BlueprintCallable)
	void SetIsTrapSet(bool isTrapSet);

	UFUNCTION(BlueprintCallable)
	void SetWasJustDisarmed(bool wasJustDisarmed);

protected:
	// The flags are independent: the type allows combinations such as set and being collected at
	// once, so excluding them is up to the callers. None is replicated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrapAnimInstance")
	bool _isBeingCollected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrapAnimInstance")
	bool _containsSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrapAnimInstance")
	bool _isTrapSet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BearTrapAnimInstance")
	bool _wasJustDisarmed;
};
