/*
 * Follows one charge and splits the reaction in two: the authority handler receives both the
 * change and the total, the cosmetic handler just the total.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "K40KillerRevealComponent.generated.h"

class UChargeableComponent;

// The K40 killer's reveal: its progress is a chargeable component that reaches every machine.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40KillerRevealComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40KillerRevealComponent();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void OnAuthorityPercentChanged(UChargeableComponent* chargeableComponent, float percentCompletionChange, float totalPercentComplete);

	UFUNCTION(BlueprintCallable)
	void OnCosmeticPercentChanged(UChargeableComponent* chargeableComponent, float totalPercentComplete);

	UFUNCTION(BlueprintCallable)
	void OnRep_RevealKillerChargeableComponent();

	// Replication delivers a reference, so on a client this stays null until the server's value
	// arrives and resolves. Client work that needs the component belongs in the notification,
	// which the engine does not run for a C++ assignment on the server.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, ReplicatedUsing = OnRep_RevealKillerChargeableComponent,
		Category = "K40KillerRevealComponent", meta = (AllowPrivateAccess = "TRUE"))
	UChargeableComponent* _revealKillerChargeableComponent;
};
