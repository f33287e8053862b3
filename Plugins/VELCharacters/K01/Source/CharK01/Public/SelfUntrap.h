/*
 * Holds the settings and the one piece of network state for a charged escape attempt: montages for
 * success by health state, one for failure, and a replicated flag for whether escape is possible.
 */
#pragma once

#include "CoreMinimal.h"
#include "AnimationMontageDescriptor.h"
#include "ChargeableInteractionDefinition.h"
#include "VELTunableRowHandle.h"
#include "SelfUntrap.generated.h"

// A trapped player's own attempt to escape the trap.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class USelfUntrap : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK01_API USelfUntrap();

	// Each Replicated property must be registered here, on top of the base's list, or it does not
	// reach clients.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SelfUntrap")
	FVELTunableRowHandle _trapImmunityDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SelfUntrap")
	FAnimationMontageDescriptor _successfulEscapeHealthy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SelfUntrap")
	FAnimationMontageDescriptor _successfulEscapeInjured;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SelfUntrap")
	FAnimationMontageDescriptor _successfulEscapeCrawling;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SelfUntrap")
	FAnimationMontageDescriptor _failedEscape;

	// Starts false. Replication runs from server to clients, so a client's own write stays local.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "SelfUntrap")
	bool _canEscape;
};
