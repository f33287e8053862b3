/*
 * Declares the powerup effect, whose replicated status lets clients tell disabled, enabled and
 * withdrawal apart.
 */
#pragma once

#include "CoreMinimal.h"
#include "EK39PowerupModeStatus.h"
#include "StatusEffect.h"
#include "K39KillerPowerupModeEffect.generated.h"

class UK39TentacleSwingAbilityData;

// The K39 killer's powerup mode, whose status every machine knows.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39KillerPowerupModeEffect : public UStatusEffect
{
	GENERATED_BODY()

public:
	UK39KillerPowerupModeEffect();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Called on clients when a new status arrives; C++ code that sets the status on the server
	// must call it itself to get the same reaction.
	UFUNCTION(BlueprintCallable)
	void OnRep_PowerupStatus();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39KillerPowerupModeEffect")
	UK39TentacleSwingAbilityData* _abilityData;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_PowerupStatus, Category = "K39KillerPowerupModeEffect",
		meta = (AllowPrivateAccess = "TRUE"))
	EK39PowerupModeStatus _powerupStatus;
};
