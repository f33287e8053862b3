/*
 * Joins a chargeable component, an attack interaction and an actor pool into one attack. The
 * chargeable and the interaction are replicated references, while the pool is not, so handing out
 * pillars is left to the server. Besides the cast, a single pillar can be requested near a given
 * spot.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "Templates/SubclassOf.h"
#include "K37VampireAbility.generated.h"

class AK37FlamePillar;
class UAuthoritativeActorPoolComponent;
class UChargeableComponent;
class UK37FlamePillarAttackInteraction;
class UK37FlamePillarData;

// The vampire form's ability: charges and casts a line of flame pillars drawn from its own pool.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37VampireAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	UK37VampireAbility();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION(BlueprintCallable)
	void Authority_StartCastingFlamePillars();

	// Be ready for a null result, since the attempt can fail. The data is a parameter, which suits
	// a caller with its own settings, such as the _flamePillarData of UK37PowerAddon17.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK37FlamePillar* Authority_TrySpawnFlamePillarNearLocation(const FVector& location, UK37FlamePillarData* flamePillarData) const;

private:
	// Tells a client that the chargeable reference has changed. Before that it may still be null
	// there, so client code that binds to the component belongs after this call.
	UFUNCTION(BlueprintCallable)
	void OnRep_ChargeableComponent() const;

protected:
	// Half of the cone: 10 means 10 degrees to either side of forward, 20 in all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbility")
	float _homingForwardSurvivorPrecisionConeHalfAngleDegrees;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK37FlamePillar> _flamePillarClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37VampireAbility", meta = (AllowPrivateAccess = "TRUE"))
	UAuthoritativeActorPoolComponent* _flamePillarPool;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_ChargeableComponent, Instanced, Category = "K37VampireAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	UChargeableComponent* _chargeableComponent;

	// The class to create from; _flamePillarInteraction holds the resulting object, and only that
	// object's reference is replicated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37FlamePillarAttackInteraction> _flamePillarInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Instanced, Category = "K37VampireAbility", meta = (AllowPrivateAccess = "TRUE"))
	UK37FlamePillarAttackInteraction* _flamePillarInteraction;

	// Navmesh projection takes half sizes: a Z of 50 searches 50 units up and 50 down. A larger
	// box finds ground more often but lets a pillar land farther from the requested spot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37VampireAbility", meta = (AllowPrivateAccess = "TRUE"))
	FVector _navmeshProjectionBoxExtentForSpawningFlamePillars;
};
