#pragma once

#include "Animation/AnimNotifies/AnimNotify.h"
#include "CoreMinimal.h"
#include "ResetControlPitchAnimNotify.generated.h"

// Placed where an animation resets its owner's control pitch; it fires as the
// engine's notify does.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UResetControlPitchAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	UResetControlPitchAnimNotify();
};
