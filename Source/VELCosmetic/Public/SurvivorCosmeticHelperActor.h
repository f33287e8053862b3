/*
 * Declares an abstract actor, so only a concrete subclass can be spawned. Subclasses get a query
 * for the wanted activation and a setter to apply one, while Blueprint events carry changes to the
 * visuals.
 */
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/EngineTypes.h"
#include "UObject/SoftObjectPtr.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "SurvivorCosmeticHelperActor.generated.h"

class ASurvivor;
class USurvivorCosmeticHelperSpawnerComponent;

// The cosmetic side of a survivor, switched on and off with the survivor's state.
UCLASS(Abstract, BlueprintType, Blueprintable)
class VELCOSMETIC_API ASurvivorCosmeticHelperActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	ASurvivorCosmeticHelperActor();

	// Public, unlike the activation functions, so code outside the class hierarchy can ask for the
	// survivor.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	ASurvivor* GetSurvivor() const;

protected:
	UFUNCTION(BlueprintCallable)
	void SetCosmeticActivated(bool isActivated);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool ShouldCosmeticBeActivated() const;

	// Does nothing in a subclass that leaves the event unimplemented, and is skipped on dedicated
	// servers.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_OnCosmeticActivationChanged(bool shouldBeActivated);

	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_OnIsGettingMoriedStatusChanged(bool isGettingMoried);

private:
	// Has the parameters of the actor's OnEndPlay event; a dynamic delegate can bind only to a
	// UFUNCTION, so the macro must stay.
	UFUNCTION(BlueprintCallable)
	void OnSurvivorActorEndPlay(AActor* actor, TEnumAsByte<EEndPlayReason::Type> endPlayReason);

	// The survivor's spawner component that made this actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorCosmeticHelperActor", meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<USurvivorCosmeticHelperSpawnerComponent> _owningCosmeticComponent;
};
