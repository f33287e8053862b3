/*
 * Gives the value trackers and event conditions their defaults, mostly by leaving them empty.
 * Strategy pointers start null because content creates those objects inline in the editor. The
 * event-based trackers share one base constructor, so the player flags set there hold for each of
 * them unless content changes them. The two base classes defined here, the event-based tracker and
 * the event condition, come in through the headers of their subclasses.
 */
#include "MMRScoreActionValueTracker_AllSurvivorsHooked.h"
#include "MMRScoreActionValueTracker_ConstantValue.h"
#include "MMRScoreActionValueTracker_EventCustomValueTotal.h"
#include "MMRScoreActionValueTracker_EventTriggerAtLeastOnce.h"
#include "MMRScoreActionValueTracker_EventTriggerCount.h"
#include "MMRScoreActionValueTracker_EventTriggerCountOncePerTarget.h"
#include "MMRScoreActionValueTracker_GensRemainingEndGame.h"
#include "MMRScoreActionValueTracker_SurvivorHealthLost.h"
#include "MMRScoreActionValueTracker_SurvivorHookStateGained.h"
#include "MMRScoreActionValueTracker_TimeBetweenChases.h"
#include "MMRScoreActionValueTracker_TimeStealthed.h"
#include "MMRScoreEventCondition_CustomValueInRange.h"
#include "MMRScoreEventCondition_DuringEndGame.h"
#include "MMRScoreEventCondition_WithStateTagQuery.h"

// At 0 until content sets a value, so a newly added constant tracker has nothing to contribute.
UMMRScoreActionValueTracker_ConstantValue::UMMRScoreActionValueTracker_ConstantValue() : _constantValue(0.0f) {}

UMMRScoreActionValueTracker_GensRemainingEndGame::UMMRScoreActionValueTracker_GensRemainingEndGame() {}

// Both strategies are null until content creates them, so code that reads the interval must allow
// for either one being unset.
UMMRScoreActionValueTracker_TimeBetweenChases::UMMRScoreActionValueTracker_TimeBetweenChases()
	: _minTimeIntervalBetweenChase(nullptr), _maxTimeIntervalBetweenChase(nullptr)
{
}

UMMRScoreActionValueTracker_TimeStealthed::UMMRScoreActionValueTracker_TimeStealthed() : _range(nullptr) {}

// By default only events that the tracked player causes count, whoever they hit.
UMMRScoreActionValueTracker_EventBased::UMMRScoreActionValueTracker_EventBased()
	: _eventInstigatorMustBeTrackedPlayer(true), _eventTargetMustBeTrackedPlayer(false)
{
}

UMMRScoreActionValueTracker_AllSurvivorsHooked::UMMRScoreActionValueTracker_AllSurvivorsHooked() {}

UMMRScoreActionValueTracker_EventCustomValueTotal::UMMRScoreActionValueTracker_EventCustomValueTotal() {}

UMMRScoreActionValueTracker_EventTriggerAtLeastOnce::UMMRScoreActionValueTracker_EventTriggerAtLeastOnce() {}

UMMRScoreActionValueTracker_EventTriggerCount::UMMRScoreActionValueTracker_EventTriggerCount() {}

UMMRScoreActionValueTracker_EventTriggerCountOncePerTarget::UMMRScoreActionValueTracker_EventTriggerCountOncePerTarget() {}

UMMRScoreActionValueTracker_SurvivorHealthLost::UMMRScoreActionValueTracker_SurvivorHealthLost() {}

UMMRScoreActionValueTracker_SurvivorHookStateGained::UMMRScoreActionValueTracker_SurvivorHookStateGained() {}

UMMRScoreEventConditionBase::UMMRScoreEventConditionBase() {}

UMMRScoreEventCondition_CustomValueInRange::UMMRScoreEventCondition_CustomValueInRange() : _minValue(nullptr), _maxValue(nullptr) {}

UMMRScoreEventCondition_DuringEndGame::UMMRScoreEventCondition_DuringEndGame() {}

// Both queries are default-constructed, hence empty; the instigator's and the target's are set
// independently.
UMMRScoreEventCondition_WithStateTagQuery::UMMRScoreEventCondition_WithStateTagQuery()
	: _instigatorStateTagQuery(FGameplayTagQuery()), _targetStateTagQuery(FGameplayTagQuery())
{
}
