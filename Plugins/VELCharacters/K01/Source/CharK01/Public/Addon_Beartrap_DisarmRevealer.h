/*
 * Declares an add-on that pairs a reveal effect and its duration with a record of which survivor
 * disarmed which trap.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "Addon_Beartrap_DisarmRevealer.generated.h"

class ABearTrap;
class ASurvivor;
class UStatusEffect;

// Reveals to the killer the survivor who disarmed one of the killer's traps.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UAddon_Beartrap_DisarmRevealer : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK01_API UAddon_Beartrap_DisarmRevealer();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Addon_Beartrap_DisarmRevealer", meta = (AllowPrivateAccess = "TRUE"))
	float _auraRevealDuration;

	// A class to create the effect from, not an effect. It stays null until a Blueprint sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Addon_Beartrap_DisarmRevealer", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _timedRevealToKillerStatusEffect;

	// Holds one survivor per trap: adding the same trap again replaces the earlier survivor, while
	// one survivor may appear under several traps. UPROPERTY lets the garbage collector see the
	// pointers, and the map is neither saved nor replicated.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "Addon_Beartrap_DisarmRevealer", meta = (AllowPrivateAccess = "TRUE"))
	TMap<ABearTrap*, ASurvivor*> _disarmedTrapMap;
};
