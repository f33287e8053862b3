/*
 * Sets the starting state of the score model's objects: names are none, object references null and
 * numbers zero, apart from the top of the points clamp.
 */
#include "KillerStealthInfo.h"
#include "MMRScoreAction.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreCategory.h"
#include "MMRScoreComponent.h"
#include "MMRScoreWinThreshold.h"
#include "MMRScoreWinThresholdData.h"

UMMRScoreComponent::UMMRScoreComponent() {}

void UMMRScoreComponent::Authority_OnLevelReadyToPlay() {}

void UMMRScoreComponent::Client_DebugSendLogs_Implementation(const FString& mmrScoreLogs) const {}

UMMRScoreCategory::UMMRScoreCategory() : _categoryName(NAME_None), _winThresholdData(nullptr) {}

UMMRScoreAction::UMMRScoreAction()
	: _actionName(NAME_None), _actionValueTracker(nullptr), _pointsPerValue(nullptr), _maxPoints(nullptr), _minPoints(nullptr)
{
}

UMMRScoreActionValueTrackerBase::UMMRScoreActionValueTrackerBase() {}

// Unreal saves just what differs from the class default, so changing 100 here also moves assets
// that never edited it.
UMMRScoreWinThresholdData::UMMRScoreWinThresholdData() : _pointsMinClampValue(0), _pointsMaxClampValue(100) {}

FMMRScoreWinThreshold::FMMRScoreWinThreshold() : MinPoints(0), MaxPoints(0), WinValue(0) {}

FKillerStealthInfo::FKillerStealthInfo() {}
