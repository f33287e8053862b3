/*
 * One of the view models attached to a survivor, feeding the activity icon, its progress and the
 * chase flag.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "HudPlayerBaseSubVM.h"
#include "HudSurvivorActivitySubVM.generated.h"

// What a survivor is doing, its progress, and whether the survivor is chased.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudSurvivorActivitySubVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UHudSurvivorActivitySubVM();

private:
	// Announced apart from the progress, so after a change of activity a binding may briefly see
	// the old progress with the new tag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag _activityType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _activityProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isInChase;
};
