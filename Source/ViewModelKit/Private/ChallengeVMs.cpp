/*
 * Gives the challenge view models and two plain data structs their starting values. The query
 * methods read none of those fields and return fixed results: empty arrays, empty texts, null or
 * zero. A caller therefore gets the same answer whatever the object holds.
 */
#include "AllGeneratorCount.h"
#include "ChallengeConditionVM.h"
#include "ChallengeEventVM.h"
#include "ChallengeListVM.h"
#include "ChallengeObjectiveProgressionVM.h"
#include "ChallengeObjectiveVM.h"
#include "ChallengeRootVM.h"
#include "ChallengeSetVM.h"
#include "ChallengeSpecialBehaviourVM.h"
#include "ChallengeTooltipCharacterImageData.h"
#include "ChallengeVM.h"

UChallengeRootVM::UChallengeRootVM() {}

TArray<UChallengeVM*> UChallengeRootVM::GetSortedChallenges() const
{
	// An empty array by value, so callers can loop over it without a null test.
	return {};
}

UChallengeSetVM::UChallengeSetVM()
{
	_setId = TEXT("");
	_tabTitle = TEXT("");
	_rewardTrackerId = TEXT("");
	_eventId = TEXT("");
	_eventFrameLabel = TEXT("");
}

UChallengeListVM::UChallengeListVM()
{
	_listId = TEXT("");
	_listTitle = TEXT("");
}

UChallengeVM::UChallengeVM()
{
	_id = TEXT("");
	_eventFrameLabel = TEXT("");
	_requiredChallengeId = TEXT("");
}

TArray<int32> UChallengeVM::CalculateProgressionPercentage() const
{
	// The array has no elements, so check its length before indexing.
	return {};
}

int32 UChallengeVM::CalculateMaxProgressionPercentage() const
{
	return 0;
}

UChallengeObjectiveVM::UChallengeObjectiveVM()
{
	_objectiveId = TEXT("");
	_objectiveInfoText = FText::GetEmpty();
	_incrementWithEventRepetitions = false;
	// Naming the enumerator keeps this default the same even if the enum is reordered.
	_progressionType = EQuestProgressionType::Cumulative;
}

FText UChallengeObjectiveVM::GetMilestoneTitle() const
{
	return FText::GetEmpty();
}

UChallengeObjectiveProgressionVM* UChallengeObjectiveVM::GetProgression(const bool isCommunityGlobal) const
{
	// Null for both values of the flag, so test the pointer before use.
	return nullptr;
}

UChallengeObjectiveProgressionVM::UChallengeObjectiveProgressionVM()
{
	_objectiveId = TEXT("");
}

FText UChallengeObjectiveProgressionVM::GetObjectiveProgressText() const
{
	return FText::GetEmpty();
}

int32 UChallengeObjectiveProgressionVM::GetObjectiveProgressionPercentage() const
{
	return 0;
}

int32 UChallengeObjectiveProgressionVM::GetObjectiveProgressionNeeded() const
{
	// Zero here means that code dividing progress by this amount must guard the division.
	return 0;
}

float UChallengeObjectiveProgressionVM::GetObjectiveProgressFraction() const
{
	return 0.0f;
}

UChallengeConditionVM::UChallengeConditionVM()
{
	_key = TEXT("");
}

UChallengeEventVM::UChallengeEventVM()
{
	_questEventId = TEXT("");
	_parameters = TEXT("");
	_operation = TEXT("");
}

UChallengeSpecialBehaviourVM::UChallengeSpecialBehaviourVM()
{
	_id = TEXT("");
	_params = TEXT("");
}

FChallengeTooltipCharacterImageData::FChallengeTooltipCharacterImageData()
{
	// A struct on the stack is not zeroed the way UObject memory is, so the role and the texture
	// pointer get defined values here.
	PlayerRole = EPlayerRole::None;
	CharacterImageTexture = nullptr;
}

FAllGeneratorCount::FAllGeneratorCount()
{
	NumberOfGeneratorsLeft = 0;
	NumberOfStandardGeneratorsLeft = 0;
	NumberOfFuelGeneratorsLeft = 0;
}
