/*
 * Declares a Blueprint-extensible object with no properties or functions of its own beyond the
 * constructor.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimEffectBlackBoard.generated.h"

// The blackboard of animation effects.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UAnimEffectBlackBoard : public UObject
{
	GENERATED_BODY()

public:
	UAnimEffectBlackBoard();
};
