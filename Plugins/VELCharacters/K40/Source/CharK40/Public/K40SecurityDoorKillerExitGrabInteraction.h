#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityDoorKillerExitGrabInteraction.generated.h"

class AK40SecurityDoor;
class AKiller;
class ASurvivor;

// The killer leaves through a K40 security door, grabbing a survivor.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorKillerExitGrabInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorKillerExitGrabInteraction();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorKillerExitGrabInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	AKiller* _interactingKiller;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorKillerExitGrabInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _owningDoor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorKillerExitGrabInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	ASurvivor* _interactingSurvivorToGrab;
};
