/*
 * Constructors that give the inbox types' numbers, flags and event names their empty values.
 * Strings and arrays construct themselves empty, but an int64 or bool left out of these lists
 * would stay uninitialized.
 */
#include "EOnlineMessageFlag.h"
#include "InboxMessageMetadata.h"
#include "MessageImageEntry.h"
#include "OnlineMessagesSubsystem.h"

UOnlineMessagesSubsystem::UOnlineMessagesSubsystem() {}

FInboxMessageData::FInboxMessageData()
	: Id(0), IsValid(false), ReceivedTimestamp(0), AreRewardsClaimed(false), IsRead(false), ExpireTimestamp(0), EventId(NAME_None)
{
}

FClaimableInboxMessageData::FClaimableInboxMessageData() : Amount(0) {}

FInboxMessageMetadata::FInboxMessageMetadata() : EventId(NAME_None), EventId_IsSet(false) {}

FMessageImageEntry::FMessageImageEntry() {}
