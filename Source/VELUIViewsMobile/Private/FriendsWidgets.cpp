/*
 * Sets the starting state of the friends menu: two structures begin with neutral values, and the
 * widgets with whatever their parents and members construct. The handlers for buttons, text and
 * friend actions have empty bodies, so a call returns with nothing changed.
 */
#include "ActionOnFriend.h"
#include "FriendStatusUIData.h"
#include "FriendsMenuUtilities.h"
#include "UMGBaseFriendListContextualMenuWidget.h"
#include "UMGBaseFriendListElement.h"
#include "UMGFriendBaseTabListWidget.h"
#include "UMGFriendContextualMenuWidget.h"
#include "UMGFriendElementWidget.h"
#include "UMGFriendListTabWidget.h"
#include "UMGFriendPartyListElementWidget.h"
#include "UMGFriendSearchBarWidget.h"
#include "UMGRequestsListTabWidget.h"
#include "UMGSuggestionsListTabWidget.h"

// A default value names neither an action nor an owner, so code that receives one must check
// ActionOwner for null before using it.
FActionOnFriend::FActionOnFriend() : ActionToProceed(EActionOnFriendType::None), ActionOwner(nullptr) {}

// Undefined keeps a fresh structure distinct from one whose status has been set.
FFriendStatusUIData::FFriendStatusUIData() : FriendStatus(EMarlowFriendUIStatus::Undefined) {}

UUMGBaseFriendListElement::UUMGBaseFriendListElement() {}

void UUMGBaseFriendListElement::TriggerActionOnThisFriend(EActionOnFriendType actionType) {}

UUMGFriendElementWidget::UUMGFriendElementWidget() {}

void UUMGFriendElementWidget::HandleFavoriteButtonClicked() {}

void UUMGFriendElementWidget::HandleSelectionButton() {}

UUMGFriendPartyListElementWidget::UUMGFriendPartyListElementWidget() {}

void UUMGFriendPartyListElementWidget::HandleCancelInviteButtonClicked() {}

UUMGFriendSearchBarWidget::UUMGFriendSearchBarWidget() {}

void UUMGFriendSearchBarWidget::HandleSearchButtonClicked() {}

// The text comes by const reference, so copy it to keep it beyond the call.
void UUMGFriendSearchBarWidget::HandleTextInputChanged(const FText& textInput) {}

UUMGBaseFriendListContextualMenuWidget::UUMGBaseFriendListContextualMenuWidget() {}

void UUMGBaseFriendListContextualMenuWidget::HandleActionTriggered(EActionOnFriendType actionType) {}

UUMGFriendContextualMenuWidget::UUMGFriendContextualMenuWidget() {}

UUMGFriendBaseTabListWidget::UUMGFriendBaseTabListWidget() {}

UUMGFriendListTabWidget::UUMGFriendListTabWidget() {}

UUMGRequestsListTabWidget::UUMGRequestsListTabWidget() {}

UUMGSuggestionsListTabWidget::UUMGSuggestionsListTabWidget() {}

UFriendsMenuUtilities::UFriendsMenuUtilities() {}
