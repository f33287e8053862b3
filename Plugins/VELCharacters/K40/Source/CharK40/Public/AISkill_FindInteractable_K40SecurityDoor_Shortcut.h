#pragma once

#include "AISkill_FindInteractable_Shortcut.h"
#include "CoreMinimal.h"
#include "AISkill_FindInteractable_K40SecurityDoor_Shortcut.generated.h"

// A bot looks for a K40 security door far enough from the killer to use as a shortcut.
UCLASS(Blueprintable, EditInlineNew)
class CHARK40_API UAISkill_FindInteractable_K40SecurityDoor_Shortcut : public UAISkill_FindInteractable_Shortcut
{
	GENERATED_BODY()

public:
	UAISkill_FindInteractable_K40SecurityDoor_Shortcut();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_FindInteractable_K40SecurityDoor_Shortcut")
	float KillerToDoorMinDistance;
};
