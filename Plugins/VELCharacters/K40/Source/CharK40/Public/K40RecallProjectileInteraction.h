#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K40RecallProjectileInteraction.generated.h"

class ASurvivor;

// The killer recalls the K40 projectile from the survivor who carries it.
UCLASS(Abstract, Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40RecallProjectileInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40RecallProjectileInteraction();

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40RecallProjectileInteraction", meta = (AllowPrivateAccess = "TRUE"))
	ASurvivor* _survivorWithAttachedProjectile;
};
