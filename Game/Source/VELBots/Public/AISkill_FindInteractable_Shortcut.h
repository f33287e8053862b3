#pragma once

#include "CoreMinimal.h"
#include "AISkill_FindInteractable.h"
#include "AISkill_FindInteractable_Shortcut.generated.h"

// Finds an interactable that shortens a bot's way.
UCLASS(BlueprintType, Blueprintable)
class VELBOTS_API UAISkill_FindInteractable_Shortcut : public UAISkill_FindInteractable
{
	GENERATED_BODY()
};
