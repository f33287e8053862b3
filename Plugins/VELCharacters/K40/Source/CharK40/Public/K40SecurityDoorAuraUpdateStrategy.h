/*
 * Gives the door's aura strategy a direct reference to the door whose state it can read.
 */
#pragma once

#include "CoreMinimal.h"
#include "SourceBasedAuraUpdateStrategy.h"
#include "K40SecurityDoorAuraUpdateStrategy.generated.h"

class AK40SecurityDoor;

// Updates the aura of a K40 security door.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorAuraUpdateStrategy : public USourceBasedAuraUpdateStrategy
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorAuraUpdateStrategy();

private:
	// Transient, so it has to be set at runtime and is null before that.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityDoorAuraUpdateStrategy",
		meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityDoor* _owningDoor;
};
