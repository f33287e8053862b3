/*
 * Defines the default constructors of the news and message records, which the headers only declare
 * and export. They set the enum, number and flag members, which would otherwise start
 * uninitialised; strings, arrays and nested records construct themselves empty.
 */
#include "NewsAndMessagesBodyData.h"
#include "NewsAndMessagesBodyRuntimeData.h"

// Zero is the currency value that reads as None, so a fresh item names no currency.
FNewsAndMessagesShowcasedItem::FNewsAndMessagesShowcasedItem()
	: Type(ENewsAndMessagesShowcasedItemType::Character), CurrencyId(ECurrencyType(0)), Amount(0)
{
}

FNewsAndMessagesSection::FNewsAndMessagesSection()
	: Type(ENewsAndMessagesSectionType::None), Text(FText::GetEmpty()), QRCodeIsApprovedOnSwitch(false)
{
}

FNewsAndMessagesBodyData::FNewsAndMessagesBodyData() {}

FNewsAndMessagesImage::FNewsAndMessagesImage() {}

FNewsAndMessagesCallToAction::FNewsAndMessagesCallToAction()
	: ExtraText_IsSet(false), ShouldPresentAsQRCode(false), QRCodeIsApprovedOnSwitch(false)
{
}

FNewsAndMessagesRuntimeShowcasedItem::FNewsAndMessagesRuntimeShowcasedItem() : Amount(0) {}

// A fresh record reports every optional member absent.
FNewsAndMessagesRuntimeSection::FNewsAndMessagesRuntimeSection()
	: Type(ENewsAndMessagesSectionType::None), Text_IsSet(false), Image_IsSet(false), Rewards_IsSet(false), QRCode_IsSet(false),
	  SwitchKillSwitch(false), SwitchKillSwitch_IsSet(false)
{
}

FNewsAndMessagesBodyRuntimeData::FNewsAndMessagesBodyRuntimeData() : CallToAction_IsSet(false), Image_IsSet(false) {}
