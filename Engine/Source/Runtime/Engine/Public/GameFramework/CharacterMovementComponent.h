#pragma once

#include "Components/ActorComponent.h"
#include "CharacterMovementComponent.generated.h"

// Moves a character: walking, falling, swimming and flying.
UCLASS(BlueprintType)
class ENGINE_API UCharacterMovementComponent : public UActorComponent
{
	GENERATED_BODY()
};
