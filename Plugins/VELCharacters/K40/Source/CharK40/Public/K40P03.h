#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "K40P03.generated.h"

class UChargeableComponent;

// The K40's third perk: the charge of the exit gates regresses.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK40_API UK40P03 : public UPerk
{
	GENERATED_BODY()

public:
	UK40P03();

private:
	UFUNCTION(BlueprintCallable)
	void Authority_AdjustExitGateChargeableRegressionRate(
		UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40P03", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChargeableComponent*> _regressingExitGatesChargeableComponents;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K40P03")
	float _relativeDischargeRate[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40P03", meta = (AllowPrivateAccess = "TRUE"))
	float _regressionThreshold;
};
