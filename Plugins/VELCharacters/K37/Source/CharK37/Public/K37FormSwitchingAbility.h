/*
 * Extends the cyclic form switch with two configured durations, one ordinary and one for the
 * forced change, and a replicated duration for the switch.
 */
#pragma once

#include "CoreMinimal.h"
#include "CyclicKillerFormSwitchingAbility.h"
#include "K37FormSwitchingAbility.generated.h"

// Switches the K37 killer between its forms; a forced switch to the vampire form takes its own time.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FormSwitchingAbility : public UCyclicKillerFormSwitchingAbility
{
	GENERATED_BODY()

public:
	UK37FormSwitchingAbility();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

protected:
	UFUNCTION(BlueprintCallable)
	float GetTransitionDuration();

private:
	// Only this duration replicates. The two below are configuration and are not sent, so a client
	// can read the length here without knowing which kind of switch took place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K37FormSwitchingAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _transitionDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FormSwitchingAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _baseTransitionDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FormSwitchingAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _forceToVampireFormTransitionDuration;
};
