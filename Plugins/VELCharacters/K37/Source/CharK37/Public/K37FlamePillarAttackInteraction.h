/*
 * Adds Blueprint events to the chargeable interaction for the start of its update, of a cast and
 * of a cancel; it declares no state of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "ChargeableInteractionDefinition.h"
#include "K37FlamePillarAttackInteraction.generated.h"

class AVELPlayer;

// The chargeable interaction through which the flame-pillar attack is charged, cast or cancelled.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FlamePillarAttackInteraction : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	// BlueprintCosmetic keeps these events from running on a dedicated server, so nothing that
	// affects play belongs in them.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCancelStarted(const AVELPlayer* player);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnCastStarted(const AVELPlayer* player);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnInteractionUpdateStart(const AVELPlayer* player);
};
