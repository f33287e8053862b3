#pragma once

#include "CoreMinimal.h"
#include "BaseKillerAnimInstance.h"
#include "KillerProjectileAbilitySubAnimInstance.generated.h"

// Animates a killer's projectile ability inside the killer's graph.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UKillerProjectileAbilitySubAnimInstance : public UBaseKillerAnimInstance
{
	GENERATED_BODY()
};
