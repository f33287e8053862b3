/*
 * Adds a replicated reference to a chargeable component, so that clients learn which component the
 * server uses and can react in the notify.
 */
#pragma once

#include "CoreMinimal.h"
#include "ChargeableInteractionDefinition.h"
#include "K37ChargeChainedPounceAttackInteraction.generated.h"

class UChargeableComponent;

// The charged interaction that starts a chained pounce.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37ChargeChainedPounceAttackInteraction : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void OnRep_ReplicatedChargeableComponent();

	// This property sends only the reference; the component's own state is not carried by it and
	// needs its own replication.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, ReplicatedUsing = OnRep_ReplicatedChargeableComponent,
		Category = "K37ChargeChainedPounceAttackInteraction", meta = (AllowPrivateAccess = "TRUE"))
	UChargeableComponent* _replicatedChargeableComponent;
};
