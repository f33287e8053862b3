#pragma once

#include "CoreMinimal.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "K40SecuritySystemAbilityKillerCosmeticHelperActor.generated.h"

class AK40SecurityDoor;

// The killer's presentation of the K40 security system.
UCLASS(Blueprintable)
class AK40SecuritySystemAbilityKillerCosmeticHelperActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecuritySystemAbilityKillerCosmeticHelperActor();

	// Functions in the registry's order.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_EnterSecurityDoor();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_ExitSecurityDoor();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnExitSecurityDoorFailureDoLocalCleanup();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnGrabExitSecurityDoorFailureDoLocalCleanup();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnRevealChanged(const bool isRevealed);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnRevealProgressChanged(const float revealProgress);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_StartOfficeGrab();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_StartTeleporting();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_StartTeleportTargeting();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_StopOfficeGrab();

protected:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK40SecurityDoor* GetInteractingSecurityDoor() const;
};
