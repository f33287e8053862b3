/*
 * Makes launching a plain interaction, whereas charging the swing derives from the chargeable
 * definition and replicates its component.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K39LaunchTentacleInteractionDefinition.generated.h"

// The killer's input that launches the tentacle.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39LaunchTentacleInteractionDefinition : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	UK39LaunchTentacleInteractionDefinition();
};
