#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AnimTagProvider.h"
#include "PresentablePower.h"
#include "KillerAbilityComponent.generated.h"

class AKillerPower;

// One ability of a killer's power.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELGAMEPLAY_API UKillerAbilityComponent : public UActorComponent, public IAnimTagProvider, public IPresentablePower
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// The component's two and these six: abilities number their own replicated values from 8.
	UPROPERTY(Transient, Replicated)
	AKillerPower* _owningPower;

	UPROPERTY(Transient, Replicated)
	bool _isAbilityEquipped;

	UPROPERTY(Transient, Replicated)
	bool _isAbilityInUse;

	UPROPERTY(Transient, Replicated)
	float _abilityCharge;

	UPROPERTY(Transient, Replicated)
	float _abilityCooldownEndTime;

	UPROPERTY(Transient, Replicated)
	int32 _abilityTokens;
};
