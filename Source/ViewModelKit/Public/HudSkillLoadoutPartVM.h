/*
 * Extends the skill view model with a locked flag and a reference to the shared slot state,
 * through which cooldowns, prompts and progression are reached.
 */
#pragma once

#include "CoreMinimal.h"
#include "SkillLoadoutPartVM.h"
#include "HudSkillLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// A skill as the in-match display shows it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudSkillLoadoutPartVM : public USkillLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudSkillLoadoutPartVM();

private:
	// Specific to skills; the shared slot state has no such flag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLocked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
