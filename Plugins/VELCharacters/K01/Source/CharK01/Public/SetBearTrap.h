/*
 * Adds to the base trap-setting interaction the montage names for entering, updating, leaving and
 * cancelling, and the class, speed stat and duration of a haste effect. Two getters offer
 * Blueprint the duration and the speed.
 */
#pragma once

#include "CoreMinimal.h"
#include "SetTrapInteraction.h"
#include "TunableStat.h"
#include "Templates/SubclassOf.h"
#include "SetBearTrap.generated.h"

class UAnimSequence;
class UStatusEffect;

// Setting a bear trap: its montages, and the haste the killer gets once it is set.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class USetBearTrap : public USetTrapInteraction
{
	GENERATED_BODY()

public:
	CHARK01_API USetBearTrap();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetHasteEffectDurationSeconds() const;

	// Neither const nor pure, unlike the duration getter, so in Blueprint it is a node with
	// execution pins.
	UFUNCTION(BlueprintCallable)
	float GetSetTrapHasteSpeed();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	FName _enterMontageIDForBeartrap;

	// Reflection uses this exact spelling, so a rename loses values saved in Blueprints unless a
	// redirect is added.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	FName _udpateMontageIDForBeartrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	UAnimSequence* _updateSequenceForBeartrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	FName _exitMontageForIDBeartrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	FName _cancelExitMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	TSubclassOf<UStatusEffect> _hasteStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	FTunableStat _setTrapHasteSpeedStat;

	// In seconds; the class default is 5.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SetBearTrap")
	float _hasteEffectDurationSeconds;
};
