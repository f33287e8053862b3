/*
 * Exposes level, prestige and experience as independent notifying fields, with the progress of the
 * bar stored instead of being derived from the two XP values.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PlayerLevelVM.generated.h"

// The player's level with its experience bar.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerLevelVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPlayerLevelVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _playerLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _prestigeLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _currentXP;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _currentCapXP;

	// Separate from _currentXP and _currentCapXP, so a writer that changes either of them has to
	// set this too, or the bar stays behind.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _currentXPProgress;
};
