/*
 * Declares the charging step of the swing, whose chargeable component replicates so that clients
 * can follow the charge.
 */
#pragma once

#include "ChargeableInteractionDefinition.h"
#include "CoreMinimal.h"
#include "K39ChargeTentacleSwingInteractionDefinition.generated.h"

class UChargeableComponent;
class UCurveFloat;
class UK39TentacleSwingAbilityData;

// The killer's input that charges a tentacle swing; its charge replicates.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39ChargeTentacleSwingInteractionDefinition : public UChargeableInteractionDefinition
{
	GENERATED_BODY()

public:
	UK39ChargeTentacleSwingInteractionDefinition();

	// A property marked as replicated has to be registered in this override as well, or it will
	// not be sent.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void OnRep_ReplicatedChargeableComponent();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39ChargeTentacleSwingInteractionDefinition")
	UCurveFloat* _speedCurve;

private:
	// Instanced gives each owner its own component object instead of a shared reference, and
	// clients run the notification when the replicated pointer changes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, ReplicatedUsing = OnRep_ReplicatedChargeableComponent,
		Category = "K39ChargeTentacleSwingInteractionDefinition", meta = (AllowPrivateAccess = "TRUE"))
	UChargeableComponent* _replicatedChargeableComponent;

	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Category = "K39ChargeTentacleSwingInteractionDefinition", meta = (AllowPrivateAccess = "TRUE"))
	UK39TentacleSwingAbilityData* _abilityData;
};
