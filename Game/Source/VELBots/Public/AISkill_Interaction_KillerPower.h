#pragma once

#include "CoreMinimal.h"
#include "AISkill.h"
#include "AISkill_Interaction_KillerPower.generated.h"

// Uses the killer's power through its interaction.
UCLASS(BlueprintType, Blueprintable)
class VELBOTS_API UAISkill_Interaction_KillerPower : public UAISkill
{
	GENERATED_BODY()
};
