#pragma once

#include "CoreMinimal.h"
#include "TargetingTeleportInteraction.h"
#include "K40SecurityDoorKillerTeleportInteraction.generated.h"

class AK40SecurityDoor;

// The killer teleports from one K40 security door to another.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorKillerTeleportInteraction : public UTargetingTeleportInteraction
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorKillerTeleportInteraction();

protected:
	// Left zero until content sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityDoorKillerTeleportInteraction")
	FLinearColor _doorRevealedToKillerColorWhileInUse;

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorKillerTeleportInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _startingDoor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorKillerTeleportInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _destinationDoor;
};
