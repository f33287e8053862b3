/*
 * Gathers what describes one objective, namely its conditions, quest events and special
 * behaviours, beside two separate progression objects for the player and the community. The parts
 * are view models in their own right, so a change inside one is announced by that part and not by
 * the objective holding it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EChallengeType.h"
#include "EPlayerRole.h"
#include "EQuestProgressionType.h"
#include "ViewModelBase.h"
#include "ChallengeObjectiveVM.generated.h"

class UChallengeConditionVM;
class UChallengeEventVM;
class UChallengeObjectiveProgressionVM;
class UChallengeSpecialBehaviourVM;

// One objective of a challenge: its parts and the player's and the community's progression.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UChallengeObjectiveVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UChallengeObjectiveVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	FText GetMilestoneTitle() const;

	// A FieldNotify function cannot take parameters, so this one is callable but not bindable;
	// widgets that need change notices can bind to _progression or _communityProgression.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UChallengeObjectiveProgressionVM* GetProgression(const bool isCommunityGlobal) const;

private:
	// UChallengeObjectiveProgressionVM has an id of the same name; a value changed here does not
	// follow there.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _objectiveId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _objectiveInfoText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _incrementWithEventRepetitions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EQuestProgressionType _progressionType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeConditionVM*> _conditions;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeEventVM*> _questEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UChallengeSpecialBehaviourVM*> _specialBehaviours;

	// Also stored on the progression and on the challenge, each a separate copy to keep in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCommunityObjective;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _maxProgressionPerPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _communityRoleType;

	// This pointer and _communityProgression can be null, so test them before use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UChallengeObjectiveProgressionVM* _progression;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UChallengeObjectiveProgressionVM* _communityProgression;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _roleType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EChallengeType _challengeType;
};
