/*
 * Declares the killer's vault with the ability data and the infection effect it refers to, both
 * null until a Blueprint sets them. The damage event is handed to a Blueprint and does nothing
 * where none implements it.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerVaultDefinition.h"
#include "Templates/SubclassOf.h"
#include "K39VaultInteraction.generated.h"

class ASurvivor;
class UK39TentacleSwingAbilityData;
class UStatusEffect;

// The K39 killer's vault, which can hurt a survivor with a tentacle grab and infect them.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK39VaultInteraction : public UKillerVaultDefinition
{
	GENERATED_BODY()

public:
	CHARK39_API UK39VaultInteraction();

protected:
	// The const on isDowned is kept in the reflected signature, so dropping it changes the
	// parameter's flags.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTentacleGrabDamage(ASurvivor* hitSurvivor, const bool isDowned);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39VaultInteraction")
	UK39TentacleSwingAbilityData* _abilityData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39VaultInteraction")
	TSubclassOf<UStatusEffect> _k39SurvivorInfectedEffectClass;
};
