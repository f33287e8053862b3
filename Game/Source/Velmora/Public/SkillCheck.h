#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SkillCheck.generated.h"

// The timed test of skill that a player passes or fails during an interaction.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API USkillCheck : public UActorComponent
{
	GENERATED_BODY()
};
