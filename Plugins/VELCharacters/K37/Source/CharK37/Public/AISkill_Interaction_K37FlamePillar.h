#pragma once

#include "CoreMinimal.h"
#include "AISkill_Interaction_LinearAttack.h"
#include "AISkill_Interaction_K37FlamePillar.generated.h"

// A bot's use of the flame-pillar attack.
UCLASS(Blueprintable)
class CHARK37_API UAISkill_Interaction_K37FlamePillar : public UAISkill_Interaction_LinearAttack
{
	GENERATED_BODY()
};
