/*
 * Declares the interaction that resets a bear trap, holding the names of its enter, update, exit
 * and cancel montages and the settings of a haste effect.
 */
#pragma once

#include "CoreMinimal.h"
#include "ChargeableInteractionDefinition.h"
#include "NonTunableStat.h"
#include "Templates/SubclassOf.h"
#include "ResetBearTrapInteraction.generated.h"

class UAnimSequence;
class UStatusEffect;

// Resetting a bear trap: the montages and haste of setting one.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UResetBearTrapInteraction : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API UResetBearTrapInteraction();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	FName _enterMontageIDForBeartrap;

	// The spelling is part of the property's saved name; correcting it without a redirect would
	// drop values stored in Blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	FName _udpateMontageIDForBeartrap;

	// An asset pointer, unlike the montage names around it; the constructor leaves it null.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	UAnimSequence* _updateSequenceForBeartrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	FName _exitMontageForIDBeartrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	FName _cancelExitMontage;

	// Null until a Blueprint picks the class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	TSubclassOf<UStatusEffect> _hasteStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	FNonTunableStat _setTrapHasteSpeedStat;

	// Defaults to 5 seconds, as in USetBearTrap.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ResetBearTrapInteraction")
	float _hasteEffectDurationSeconds;
};
