#pragma once

#include "CoreMinimal.h"
#include "AISkill.h"
#include "AISkill_Interaction_LinearAttack.generated.h"

// Attacks along a line through the killer's interaction.
UCLASS(BlueprintType, Blueprintable)
class VELBOTS_API UAISkill_Interaction_LinearAttack : public UAISkill
{
	GENERATED_BODY()
};
