#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "K40SecuritySystemAbilitySurvivorCosmeticHelperActor.generated.h"

class AK40SecurityDoor;

// A survivor's presentation of the K40 security system: doors, the office and the battery.
UCLASS(Blueprintable)
class AK40SecuritySystemAbilitySurvivorCosmeticHelperActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecuritySystemAbilitySurvivorCosmeticHelperActor();

	// Functions in the registry's order.
	UFUNCTION(BlueprintCallable)
	void ChangePlayerVisibility(bool isVisible);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_BeingOfficeGrabbedStart();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_BeingOfficeGrabbedStop();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_EnteringSecurityDoorStart(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_EnteringSecurityDoorStop(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_EnterSecurityDoorFailure(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_ExitingSecurityDoorStart(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_ExitingSecurityDoorStop(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_GrabSurvivorDuringEnterSecurityDoor(AK40SecurityDoor* door);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnBatteryDepleted();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnBatteryPercentChanged(const float batteryPercent);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnBatteryRebooted();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_TravellingThroughSecurityOfficeStart();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_TravellingThroughSecurityOfficeStop();
};
