#pragma once

#include "CoreMinimal.h"
#include "BaseModifierContainer.h"
#include "StatusEffect.generated.h"

// An effect on a player for a while: a boost, a hindrance or a state.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UStatusEffect : public UBaseModifierContainer
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	AActor* _effectSource;

	UPROPERTY(Transient, Replicated)
	float _effectStartTime;

	UPROPERTY(Transient, Replicated)
	float _effectLifetime;
};
