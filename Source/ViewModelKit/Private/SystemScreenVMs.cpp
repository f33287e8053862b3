/*
 * Gives a group of screen view models the values they hold before anything fills them in. Unreal
 * zeroes a UObject's memory before its constructor runs, so a field left out here, with no
 * initialiser of its own, starts at zero, false or null. The same constructors build the class
 * default objects, so a value changed here also reaches Blueprint subclasses and saved assets that
 * do not override it.
 */
#include "ChunkingRootVM.h"
#include "CinematicRootVM.h"
#include "ConsentRootVM.h"
#include "CustomGameMapSelectionRootVM.h"
#include "EventMealCardRootVM.h"
#include "FriendsRootVM.h"
#include "InboxRootVM.h"
#include "InputMappingRootVM.h"
#include "SettingsRootVM.h"
#include "TimerFlagVM.h"
#include "TomesRootVM.h"
#include "TrialCharacterDescriptionData.h"
#include "TrialInfoRootVM.h"
#include "UXStateRootVM.h"
#include "VelStatsRootVM.h"

UInboxRootVM::UInboxRootVM()
{
	_hasUnreadNews = false;
	// Starts at -1, like the other two counts, because no real tally can equal it; a counted zero
	// therefore stays distinct from "not counted yet".
	_unreadNewsCount = -1;
	_hasRewardlessUnreadMessages = false;
	_rewardlessUnreadMessagesCount = -1;
	_hasUnclaimedRewards = false;
	_unclaimedRewardsCount = -1;
}

bool UInboxRootVM::GetInboxNotificationsState() const
{
	return false;
}

int32 UInboxRootVM::GetInboxNotificationsCount() const
{
	return 0;
}

UInputMappingRootVM::UInputMappingRootVM() {}

bool UInputMappingRootVM::HasSpectateRightArrowTriggeredRequest() const
{
	return false;
}

bool UInputMappingRootVM::HasSpectateLeftArrowTriggeredRequest() const
{
	return false;
}

void UInputMappingRootVM::SetSpectateLeftArrowTriggeredRequest(const bool value) {}

void UInputMappingRootVM::SetSpectateRightArrowTriggeredRequest(const bool value) {}

UChunkingRootVM::UChunkingRootVM() {}

UCinematicRootVM::UCinematicRootVM() {}

UConsentRootVM::UConsentRootVM()
{
	_title = TEXT("");
	_content = TEXT("");
	_footer = TEXT("");
}

UVelStatsRootVM::UVelStatsRootVM()
{
	// Has to be set explicitly, since zeroed memory would make it false.
	_hasCampaignSeen = true;
	_hasCampaignDataSet = true;
}

UEventMealCardRootVM::UEventMealCardRootVM()
{
	_shouldShowHeader = true;
}

UFriendsRootVM::UFriendsRootVM() {}

bool UFriendsRootVM::GetFriendsNotificationsState() const
{
	return false;
}

UCustomGameMapSelectionRootVM::UCustomGameMapSelectionRootVM() {}

void UCustomGameMapSelectionRootVM::SetSelectedMap(UMapInfoVM* selectedMap) {}

USettingsRootVM::USettingsRootVM()
{
	_menuScaleFactor = 100;
}

UTomesRootVM::UTomesRootVM()
{
	_hasUnreadJournal = true;
	_hasClaimableActiveNode = true;
}

bool UTomesRootVM::GetTomesNewState() const
{
	return false;
}

UTrialInfoRootVM::UTrialInfoRootVM()
{
	_mapTheme = TEXT("");
	_currentMapTile = TEXT("");
}

UUXStateRootVM::UUXStateRootVM() {}

UTimerFlagVM::UTimerFlagVM()
{
	// The enums are set by name, so the starting look does not depend on which enumerator happens
	// to be numbered zero.
	_flagType = EFlagType::Limited;
	_flagSize = EFlagSize::Short;
	_itemType = EFlagItemType::Item;
	_timerText = TEXT("");
	_displayFormat = ERemainingTimeFormat::Short;
	_numberOfUnitsInDisplay = 2;
}

FTrialCharacterDescriptionData::FTrialCharacterDescriptionData()
{
	EventName = FText::GetEmpty();
	RoleText = FText::GetEmpty();
}
