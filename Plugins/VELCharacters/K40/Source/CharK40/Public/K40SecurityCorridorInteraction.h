/*
 * Holds the references one journey needs: the door it starts from, the door it leads to, the
 * ability and the corridor. They are transient and not replicated, so each machine fills them in
 * at runtime before use.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40SecurityCorridorInteraction.generated.h"

class AK40SecurityCorridor;
class AK40SecurityDoor;
class UK40SecuritySystemAbility;

// A survivor travels from a K40 security door through the office corridor to another door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityCorridorInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityCorridorInteraction();

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCorridorInteraction", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _owningDoor;

	// Kept apart from the owning door's _connectedDoor, which can be linked anew while a journey
	// is under way.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCorridorInteraction", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _destinationDoor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K40SecurityCorridorInteraction",
		meta = (AllowPrivateAccess = "TRUE"))
	UK40SecuritySystemAbility* _securitySystemAbility;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCorridorInteraction", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCorridor* _securityCorridor;
};
