#pragma once

#include "GameFramework/Pawn.h"
#include "Character.generated.h"

// A pawn that walks: a capsule with a skeletal mesh and character movement.
UCLASS(Blueprintable, BlueprintType)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()
};
