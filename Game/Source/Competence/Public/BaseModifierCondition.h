/*
 * Declares a condition component that carries one replicated flag, which derived conditions
 * inherit but cannot touch directly because it is private.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "BaseModifierCondition.generated.h"

// A condition that decides whether a modifier applies.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class COMPETENCE_API UBaseModifierCondition : public UActorComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Replicated needs the matching DOREPLIFETIME entry in GetLifetimeReplicatedProps; Transient
	// keeps the flag out of saved data.
	UPROPERTY(Transient, Replicated)
	bool _isConditionMet;
};
