#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "Templates/SubclassOf.h"
#include "K40KillerPickupAttachedProjectileInteraction.generated.h"

// The killer picks up a survivor who carries an attached K40 projectile.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40KillerPickupAttachedProjectileInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40KillerPickupAttachedProjectileInteraction();

private:
	// The survivor interactions that this one may override.
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Category = "K40KillerPickupAttachedProjectileInteraction", meta = (AllowPrivateAccess = "TRUE"))
	TArray<TSubclassOf<UInteractionDefinition>> _allowedSurvivorInteractionsToOverride;
};
