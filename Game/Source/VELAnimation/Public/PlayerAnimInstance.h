#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "AnimTagProvider.h"
#include "PlayerAnimInstance.generated.h"

// The animation instance of a player.
UCLASS(BlueprintType, Blueprintable)
class VELANIMATION_API UPlayerAnimInstance : public UAnimInstance, public IAnimTagProvider
{
	GENERATED_BODY()
};
