#pragma once

#include "CoreMinimal.h"
#include "AISkill.h"
#include "AISkill_FindInteractable.generated.h"

// Finds an interactable for a bot to use.
UCLASS(BlueprintType, Blueprintable)
class VELBOTS_API UAISkill_FindInteractable : public UAISkill
{
	GENERATED_BODY()
};
