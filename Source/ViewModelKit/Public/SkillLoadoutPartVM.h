/*
 * Extends the shared loadout-part base with one notifying flag for whether the skill can be
 * unlocked; the rest is inherited.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseLoadoutPartVM.h"
#include "SkillLoadoutPartVM.generated.h"

// The skill kind of loadout part.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API USkillLoadoutPartVM : public UBaseLoadoutPartVM
{
	GENERATED_BODY()

public:
	USkillLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSkillUnlockable;
};
